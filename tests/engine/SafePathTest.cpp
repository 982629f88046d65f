/*
 * Checks how a relative path is joined to a base folder, both by its text and through symbolic
 * links, and whether one path lies below another. Join gives either a path or an error, while
 * Check returns a message that is empty for an accepted path. The table runs both on each input,
 * so their verdicts must agree.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/SafePath.h"
#include "support/TempFolder.h"

namespace {

using engine::SafePath;

TEST(SafePath, AcceptsPlainRelativePathsAndRefusesEscapes) {
    testsupport::TempFolder base;
    struct Case {
        // A std::string and not a C string, so that one case can hold a NUL byte in its middle.
        std::string relative;
        const char* joined;  // nullptr: refused
    } cases[] = {
        {"lua/main.lua", "lua/main.lua"},
        {"a/./b//c.txt", "a/b/c.txt"},
        {"a\\b.txt", "a/b.txt"},
        {"dir/", "dir"},
        {"..hidden/..x", "..hidden/..x"},
        {"名字/文件.lo", "名字/文件.lo"},
        {"", nullptr},
        {".", nullptr},
        {"..", nullptr},
        {"../etc/passwd", nullptr},
        {"a/../../b", nullptr},
        {"a/..", nullptr},
        {"a\\..\\b", nullptr},
        {"/etc/passwd", nullptr},
        {"\\server\\share", nullptr},
        {"C:", nullptr},
        {"c:/windows", nullptr},
        {std::string("a\0b", 3), nullptr},
        {"a\nb", nullptr},
        {"tab\there", nullptr},
        {"del\x7f", nullptr},
    };
    for (const auto& c : cases) {
        auto result = SafePath::Join(base.path(), c.relative);
        SCOPED_TRACE("relative: " + c.relative);
        if (c.joined) {
            ASSERT_TRUE(result.ok()) << result.error();
            // Accepted paths come back with "/" as separator and without "." parts or spare
            // separators: "a/./b//c.txt" becomes "a/b/c.txt".
            EXPECT_EQ(result.path(), base.path() + "/" + c.joined);
            EXPECT_EQ(SafePath::Check(c.relative), "");
        } else {
            EXPECT_FALSE(result.ok());
            EXPECT_TRUE(result.path().empty());
            EXPECT_FALSE(result.error().empty());
            EXPECT_FALSE(SafePath::Check(c.relative).empty());
        }
    }
    // A trailing separator on the base is not doubled.
    EXPECT_EQ(SafePath::Join(base.path() + "/", "x").path(), base.path() + "/x");
}

TEST(SafePath, RefusesALinkThatLeadsOutOfTheBase) {
    testsupport::TempFolder base;
    testsupport::TempFolder outside;
    outside.Write("secret.txt", "s");
    base.Write("inner/file.txt", "f");
    std::filesystem::create_directory_symlink(outside.path(), base / "out");
    // This link stays inside the base: what counts is where a link leads, not that it is one.
    std::filesystem::create_directory_symlink(base / "inner", base / "alias");

    EXPECT_FALSE(SafePath::Join(base.path(), "out/secret.txt").ok());
    EXPECT_FALSE(SafePath::Join(base.path(), "out").ok());
    EXPECT_TRUE(SafePath::Join(base.path(), "alias/file.txt").ok());
    // Nothing exists at this path yet, and Join still accepts it.
    EXPECT_TRUE(SafePath::Join(base.path(), "not/yet/there.txt").ok());
}

}  // namespace

namespace {

TEST(SafePathBelow, ComparesWholeFolderNames) {
    // "/a/bc/x" begins with the text "/a/b" but lies in another folder, so comparing plain
    // prefixes is not enough. A folder counts as below itself, and an empty folder name holds
    // nothing.
    const struct {
        const char* path;
        const char* folder;
        bool below;
    } cases[] = {
        {"/a/b/c.txt", "/a/b", true}, {"/a/b", "/a/b", true},       {"/a/b/", "/a/b/", true},
        {"/a/bc/x", "/a/b", false},   {"/x#/a/b/c", "/a/b", false}, {"/a", "/a/b", false},
        {"/a/b/c", "/a/b/", true},    {"anything", "", false},      {"/etc/passwd", "/", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::SafePath::IsBelow(c.path, c.folder), c.below) << c.path << " in " << c.folder;
}

}  // namespace
