/*
 * Cleans a relative path, joins it to a base and tests that the result stays below that base.
 * Check judges the names, JoinLexical builds the joined string, and Join adds a second test with
 * links resolved on disk. No state is kept between calls.
 */
#include "engine/io/SafePath.h"

#include <filesystem>
#include <system_error>

namespace engine {

namespace {

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

// Splits at both separators and drops empty and "." segments; refuses "..".
bool CleanSegments(std::string_view relative, std::string& out, std::string& error) {
    out.clear();
    size_t i = 0;
    // After a trailing separator i equals size(); substr accepts that and gives an empty segment,
    // which is dropped. "a//./b\c" comes out as "a/b/c".
    while (i <= relative.size()) {
        size_t j = i;
        while (j < relative.size() && !IsSeparator(relative[j])) ++j;
        std::string_view seg = relative.substr(i, j - i);
        if (seg == "..") {
            error = "path leaves its folder (\"..\")";
            return false;
        }
        if (!seg.empty() && seg != ".") {
            if (!out.empty()) out += '/';
            out.append(seg);
        }
        i = j + 1;
    }
    // Input such as "." or "./" cleans to nothing and would otherwise name the base folder itself.
    if (out.empty()) {
        error = "path names no file";
        return false;
    }
    return true;
}

// Compares whole path components, so "/a/bc" is not inside "/a/b". Equal paths count as inside.
bool IsInside(const std::filesystem::path& inner, const std::filesystem::path& outer) {
    auto o = outer.begin();
    auto i = inner.begin();
    for (; o != outer.end(); ++o, ++i) {
        if (o->empty()) continue;  // trailing separator of the base
        if (i == inner.end() || *i != *o) return false;
    }
    return true;
}

}  // namespace

std::string SafePath::Check(std::string_view relative) {
    if (relative.empty()) return "path is empty";
    for (char c : relative) {
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) return "path contains a control character";
    }
    // Must be tested on the raw text: CleanSegments drops the empty first segment and would turn
    // "/x" into "x".
    if (IsSeparator(relative.front())) return "path is absolute";
    if (relative.size() >= 2 && relative[1] == ':' &&
        ((relative[0] >= 'A' && relative[0] <= 'Z') || (relative[0] >= 'a' && relative[0] <= 'z')))
        return "path names a drive";
    std::string cleaned;
    std::string error;
    if (!CleanSegments(relative, cleaned, error)) return error;
    return {};
}

SafePathResult SafePath::JoinLexical(std::string_view base, std::string_view relative) {
    if (std::string error = Check(relative); !error.empty()) return SafePathResult::Fail(std::move(error));
    std::string cleaned;
    std::string error;
    // The result can be ignored, because Check has already run the same cleaning on the same
    // input.
    CleanSegments(relative, cleaned, error);
    std::string root(base);
    while (root.size() > 1 && IsSeparator(root.back())) root.pop_back();
    // With an empty base the cleaned part stands alone; adding "/" would make it absolute.
    return SafePathResult::Ok(root.empty() ? cleaned : root + "/" + cleaned);
}

SafePathResult SafePath::Join(std::string_view base, std::string_view relative) {
    SafePathResult lexical = JoinLexical(base, relative);
    if (!lexical) return lexical;
    std::string root(base);
    while (root.size() > 1 && IsSeparator(root.back())) root.pop_back();
    std::string joined = lexical.path();

    // Symbolic links below the base may point elsewhere: resolve what exists
    // and compare against the resolved base.
    std::error_code ec;
    // weakly_canonical accepts a path whose last parts do not exist yet, so a file about to be
    // created can be checked too.
    std::filesystem::path baseReal = std::filesystem::weakly_canonical(root.empty() ? "." : root, ec);
    if (ec) return SafePathResult::Fail("base folder cannot be resolved: " + ec.message());
    std::filesystem::path joinedReal = std::filesystem::weakly_canonical(joined, ec);
    if (ec) return SafePathResult::Fail("path cannot be resolved: " + ec.message());
    if (!IsInside(joinedReal, baseReal)) return SafePathResult::Fail("path leaves its folder (link)");
    // The caller gets the path as joined, not the resolved form used for the comparison.
    return SafePathResult::Ok(std::move(joined));
}

bool SafePath::IsBelow(std::string_view path, std::string_view folder) {
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.remove_suffix(1);
    if (folder.empty() || path.size() < folder.size() || path.substr(0, folder.size()) != folder)
        return false;
    if (path.size() == folder.size()) return true;
    const char next = path[folder.size()];
    // The prefix must end at a separator: for folder "/a/b" and path "/a/bc" the next character is
    // 'c', so the answer is false. The last test covers the folder "/", which already ends in its
    // separator.
    return next == '/' || next == '\\' || folder.back() == '/';
}

}  // namespace engine
