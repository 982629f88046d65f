/*
 * Wraps the std::filesystem folder calls so that failures come back as false with a text. Each
 * method first refuses a path that File::PathProblem rejects, and the error_code overloads stand
 * in for the throwing ones.
 */
#include "engine/io/Directory.h"

#include <filesystem>
#include <system_error>

#include "engine/io/File.h"

namespace engine {

bool Directory::Exists(const std::string& path) {
    std::error_code ec;
    return File::PathProblem(path).empty() && std::filesystem::is_directory(path, ec);
}

bool Directory::CreateDirectory(const std::string& path, std::string* error) {
    if (std::string why = File::PathProblem(path); !why.empty()) {
        if (error) *error = "cannot create folder " + why;
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // The result is checked as well as the error code: true means that a folder was found at the
    // path afterwards.
    if (ec || !Exists(path)) {
        if (error) *error = "cannot create folder " + path + ": " + (ec ? ec.message() : "not a folder");
        return false;
    }
    return true;
}

bool Directory::Delete(const std::string& path, bool recursive, std::string* error) {
    if (std::string why = File::PathProblem(path); !why.empty()) {
        if (error) *error = "cannot delete folder " + why;
        return false;
    }
    std::error_code ec;
    // Looks at a link itself, not at its target, so a link to a folder is refused below as not a
    // folder.
    auto status = std::filesystem::symlink_status(path, ec);
    if (!std::filesystem::exists(status)) return true;
    if (!std::filesystem::is_directory(status)) {
        if (error) *error = "cannot delete folder " + path + ": not a folder";
        return false;
    }
    if (recursive)
        std::filesystem::remove_all(path, ec);
    else
        std::filesystem::remove(path, ec);
    // Without `recursive`, a folder that still has entries ends here, as remove takes only an
    // empty one.
    if (ec) {
        if (error) *error = "cannot delete folder " + path + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace engine
