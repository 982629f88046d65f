#pragma once
// Folder access: existence, creation with parents, deletion.

#include <string>

namespace engine {

class Directory {
public:
    static bool Exists(const std::string& path);
    // Creates the folder and any missing parents; an existing folder is fine.
    static bool CreateDirectory(const std::string& path, std::string* error = nullptr);
    // Deletes a folder: only an empty one unless `recursive`. A folder that is
    // not there counts as deleted.
    static bool Delete(const std::string& path, bool recursive = false, std::string* error = nullptr);
};

}  // namespace engine
