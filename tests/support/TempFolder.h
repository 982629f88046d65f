#pragma once
// A fresh folder under the system's temporary folder, removed with everything
// in it when the fixture ends.

#include <string>

namespace testsupport {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    // path() + "/" + relative
    std::string operator/(const std::string& relative) const { return path_ + "/" + relative; }
    // Writes a file below the folder, creating its folders.
    void Write(const std::string& relative, const std::string& content) const;

private:
    std::string path_;
};

// Points the application's folders (persistent, cache, packaged, data) and the
// built-in resources at fresh sub-folders of one temporary folder, resets the
// platform settings and input, and restores them when it ends.
class AppFolders {
public:
    AppFolders();
    ~AppFolders();
    AppFolders(const AppFolders&) = delete;
    AppFolders& operator=(const AppFolders&) = delete;

    const TempFolder& root() const { return root_; }
    std::string persistent() const { return root_ / "persistent"; }
    std::string cache() const { return root_ / "cache"; }
    std::string packaged() const { return root_ / "app/StreamingAssets"; }
    std::string builtin() const { return root_ / "builtin"; }

private:
    TempFolder root_;
};

}  // namespace testsupport
