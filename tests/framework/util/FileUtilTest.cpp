#include "framework/util/FileUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Ostrel::Framework::FileUtil;

class FileUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("fileutil-" + std::to_string(std::random_device{}()));
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }
    std::string At(const std::string& rel) const { return (root_ / rel).string(); }
    void Touch(const std::string& rel) const { std::ofstream(root_ / rel) << "x"; }

    fs::path root_;
};

TEST_F(FileUtilTest, RemovesFilesAndWholeFolders) {
    fs::create_directories(At("a/b/c"));
    Touch("a/b/c/f.txt");
    Touch("a/g.txt");
    Touch("top.txt");
    fs::create_directories(At(".hidden/x"));

    FileUtil::M_removeFile(At("top.txt"));
    EXPECT_FALSE(fs::exists(At("top.txt")));
    FileUtil::M_removeFile(At("a"));
    EXPECT_FALSE(fs::exists(At("a")));
    FileUtil::M_removeFile(At(".hidden"));
    EXPECT_FALSE(fs::exists(At(".hidden")));
    EXPECT_THROW(FileUtil::M_removeFile(At("missing")), fs::filesystem_error);
}

// A zero byte would cut the name short: "a\0x" must not remove the folder a.
TEST_F(FileUtilTest, APathWithAZeroByteNamesNothing) {
    fs::create_directories(At("a/inner"));
    EXPECT_THROW(FileUtil::M_removeFile(At("a") + std::string("\0x", 2)), fs::filesystem_error);
    EXPECT_TRUE(fs::exists(At("a/inner")));
    std::vector<std::string> list;
    EXPECT_THROW(FileUtil::M_getAllDirs(At("a") + std::string("\0x", 2), list), fs::filesystem_error);
    EXPECT_TRUE(list.empty());
}

TEST_F(FileUtilTest, RemovingALinkKeepsItsTarget) {
    fs::create_directories(At("target/inner"));
    fs::create_directory_symlink(At("target"), At("link"));
    FileUtil::M_removeFile(At("link"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(At("link"))));
    EXPECT_TRUE(fs::exists(At("target/inner")));
}

TEST_F(FileUtilTest, ListsFoldersLevelByLevelPerFolder) {
    for (const char* d : {"a/a1/a11", "a/a2", "b/b1"}) fs::create_directories(At(d));
    Touch("a/file.txt");
    fs::create_directory_symlink(At("a"), At("b/b1/loop"));  // a cycle through a link

    std::vector<std::string> list{"kept"};
    FileUtil::M_getAllDirs(root_.string(), list);

    ASSERT_EQ(list.size(), 8u);
    EXPECT_EQ(list[0], "kept");
    // First the folders of the root, in listing order; then, for each in
    // turn, its own folders and theirs.
    std::vector<std::string> top(list.begin() + 1, list.begin() + 3);
    std::sort(top.begin(), top.end());
    EXPECT_EQ(top, (std::vector<std::string>{At("a"), At("b")}));
    const auto pos = [&](const std::string& d) {
        return std::find(list.begin(), list.end(), At(d)) - list.begin();
    };
    EXPECT_LT(pos("a/a1"), pos("a/a1/a11"));
    EXPECT_LT(pos("b/b1"), pos("b/b1/loop"));
    EXPECT_LT(pos("a/a2"), pos("a/a1/a11"));  // both folders of a come before a1's own
    EXPECT_NE(pos("b/b1/loop"), static_cast<long>(list.size()));
    EXPECT_THROW(FileUtil::M_getAllDirs(At("missing"), list), fs::filesystem_error);
}

}  // namespace
