#pragma once
// Removal of files and folders, and the list of all folders below a folder.

#include <string>
#include <vector>

namespace Ostrel::Framework {

class FileUtil {
public:
    // A folder is deleted with everything in it, anything else (a file or a
    // link) is deleted itself. A missing path throws std::filesystem's error.
    static void M_removeFile(const std::string& url);
    // Appends the folders inside `dir` in the order the file system lists
    // them, then, for each of them in turn, all of its folders the same way.
    // Links to folders are listed but not entered, so a link cycle ends.
    static void M_getAllDirs(const std::string& dir, std::vector<std::string>& list);
};

}  // namespace Ostrel::Framework
