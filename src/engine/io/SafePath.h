#pragma once
// The one check for paths built from outside input (module names from Lua,
// file lists from the server, resource names): the relative part must be
// relative, free of "..", of drive letters, roots and control characters, and
// the joined result must stay inside its base folder, also through symbolic
// links that already exist below the base.

#include <string>
#include <string_view>

namespace engine {

class SafePathResult {
public:
    static SafePathResult Ok(std::string path) { return SafePathResult(std::move(path), {}); }
    static SafePathResult Fail(std::string error) { return SafePathResult({}, std::move(error)); }

    bool ok() const { return error_.empty(); }
    explicit operator bool() const { return ok(); }
    // The joined path (base + "/" + the cleaned relative part); empty on failure.
    const std::string& path() const { return path_; }
    // Why the path was refused; empty on success.
    const std::string& error() const { return error_; }

private:
    SafePathResult(std::string path, std::string error) : path_(std::move(path)), error_(std::move(error)) {}
    std::string path_;
    std::string error_;
};

class SafePath {
public:
    // Checks the relative part alone. Gives "" when it is acceptable, else the
    // reason. Both "/" and "\" count as separators; "." and empty segments are
    // allowed and dropped.
    static std::string Check(std::string_view relative);

    // Checks `relative` and joins it below `base`. The result uses "/" between
    // the base (trailing separators removed) and the cleaned relative part.
    static SafePathResult Join(std::string_view base, std::string_view relative);

    // The same check and join on the names alone (no link is resolved): for a caller that
    // checks the folder the file goes in with Join once and then saves many files in it.
    static SafePathResult JoinLexical(std::string_view base, std::string_view relative);

    // True when path is folder itself or lies below it, compared by whole folder names as
    // written ("/a/bc" is not below "/a/b"); no file system look-up.
    static bool IsBelow(std::string_view path, std::string_view folder);
};

}  // namespace engine
