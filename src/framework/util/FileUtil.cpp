/*
 * Deletes paths and lists folder trees through std::filesystem, whose exceptions pass to the
 * caller. Both functions first refuse a path with a zero byte.
 */
#include "framework/util/FileUtil.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace Ostrel::Framework {

namespace {

// A zero byte would cut the name short at the system call: such a path names nothing.
void RefuseZeroByte(const std::string& path) {
    if (path.find('\0') != std::string::npos)
        throw fs::filesystem_error("the path holds a zero byte", fs::path(path.substr(0, path.find('\0'))),
                                   std::make_error_code(std::errc::invalid_argument));
}

}  // namespace

void FileUtil::M_removeFile(const std::string& url) {
    RefuseZeroByte(url);
    const fs::path path(url);
    // Looks at the link itself, not its target, so a link to a folder is removed without touching
    // the folder, and a dangling link still counts as existing.
    const fs::file_status status = fs::symlink_status(path);
    if (!fs::exists(status))
        throw fs::filesystem_error("cannot remove", path,
                                   std::make_error_code(std::errc::no_such_file_or_directory));
    if (fs::is_directory(status))
        fs::remove_all(path);
    else
        fs::remove(path);
}

void FileUtil::M_getAllDirs(const std::string& dir, std::vector<std::string>& list) {
    RefuseZeroByte(dir);
    // `list` may already hold entries, from the caller or from outer levels; enter[i - first]
    // belongs to list[i].
    const std::size_t first = list.size();
    std::vector<bool> enter;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        if (!entry.is_directory()) continue;  // follows links, as a listing of folders does
        list.push_back(entry.path().string());
        enter.push_back(!entry.is_symlink());
    }
    // Taken before the recursion, which appends to `list`; the loop must cover this level's
    // folders only. The name is copied for each call because growing the vector would invalidate a
    // reference into it.
    const std::size_t last = list.size();
    for (std::size_t i = first; i < last; ++i)
        if (enter[i - first]) M_getAllDirs(std::string(list[i]), list);
}

}  // namespace Ostrel::Framework
