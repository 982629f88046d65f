/*
 * Resolves names below the folder Application::streamingAssetsPath() gives, then hands the full
 * path to File. Exists and both readers call Path first, so File is not asked about a name that
 * was refused; the readers pass the reason on through the optional error pointer.
 */
#include "engine/io/PackagedFile.h"

#include "engine/app/Application.h"
#include "engine/io/File.h"

namespace engine {

SafePathResult PackagedFile::Path(std::string_view relative) {
    const std::string& root = Application::streamingAssetsPath();
    // SafePath::Join reads an empty base as the working directory, so without this stop "a.txt"
    // would be looked up there.
    if (root.empty()) return SafePathResult::Fail("no packaged folder is set");
    return SafePath::Join(root, relative);
}

bool PackagedFile::Exists(std::string_view relative) {
    auto path = Path(relative);
    return path && File::Exists(path.path());
}

std::optional<std::vector<std::uint8_t>> PackagedFile::ReadAllBytes(std::string_view relative,
                                                                    std::string* error) {
    auto path = Path(relative);
    if (!path) {
        if (error) *error = path.error();
        return std::nullopt;
    }
    return File::ReadAllBytes(path.path(), error);
}

std::optional<std::string> PackagedFile::ReadAllText(std::string_view relative, std::string* error) {
    auto path = Path(relative);
    if (!path) {
        if (error) *error = path.error();
        return std::nullopt;
    }
    return File::ReadAllText(path.path(), error);
}

}  // namespace engine
