/*
 * Exercises file and folder access on a real file system, inside temporary folders. Reads return
 * an empty result and writes return false on failure, with the reason in an optional error string,
 * while opening a stream throws. Many tests pair a refused call with a look at the disk
 * afterwards, to show that nothing was changed or left behind. The last test reads through the
 * packaged folder, which must not be left by way of its relative paths.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/io/Directory.h"
#include "engine/io/File.h"
#include "engine/io/FileStream.h"
#include "engine/io/PackagedFile.h"
#include "support/TempFolder.h"

namespace {

using engine::Directory;
using engine::File;

// Lists files and subfolders alike. The iterator's order is unspecified, so callers compare
// folders that should hold a single entry.
std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename());
    return names;
}

TEST(File, WritesReplaceWholeFilesAndLeaveNoTemporaries) {
    testsupport::TempFolder tmp;
    std::string path = tmp / "data.bin";
    std::vector<std::uint8_t> bytes = {0, 1, 2, 255, 0};
    ASSERT_TRUE(File::WriteAllBytes(path, bytes));
    EXPECT_EQ(File::ReadAllBytes(path), bytes);

    ASSERT_TRUE(File::WriteAllText(path, "ab"));  // shorter: nothing of the old remains
    EXPECT_EQ(File::ReadAllText(path), "ab");
    // A leftover temporary would show up here as a second name.
    EXPECT_EQ(Names(tmp.path()), std::vector<std::string>{"data.bin"});

    tmp.Write("bom.txt", "\xEF\xBB\xBFhello");
    EXPECT_EQ(File::ReadAllText(tmp / "bom.txt"), "hello");
    // Reading as text drops the three byte UTF-8 mark; reading as bytes keeps it, giving 3 + 5 =
    // 8.
    EXPECT_EQ(File::ReadAllBytes(tmp / "bom.txt")->size(), 8u);

    ASSERT_TRUE(File::Copy(path, tmp / "copy.bin"));
    EXPECT_EQ(File::ReadAllText(tmp / "copy.bin"), "ab");
    // With false as the last argument an existing target is not replaced.
    EXPECT_FALSE(File::Copy(path, tmp / "copy.bin", false));
    ASSERT_TRUE(File::Delete(tmp / "copy.bin"));
    EXPECT_FALSE(File::Exists(tmp / "copy.bin"));
    EXPECT_TRUE(File::Delete(tmp / "copy.bin"));  // already gone
}

// A batch of unsynced writes: each file is whole under its name at once and leaves no
// temporary; the batch's sync passes over files and folders removed since.
TEST(File, UnsyncedWritesAreWholeAtOnceAndTheirBatchSyncs) {
    testsupport::TempFolder tmp;
    Directory::CreateDirectory(tmp / "sub");
    const std::vector<std::uint8_t> bytes = {7, 0, 9};
    ASSERT_TRUE(File::WriteAllBytesUnsynced(tmp / "a.bin", bytes));
    ASSERT_TRUE(File::WriteAllBytesUnsynced(tmp / "sub/b.bin", bytes));
    EXPECT_EQ(File::ReadAllBytes(tmp / "sub/b.bin"), bytes);
    EXPECT_EQ(Names(tmp / "sub"), std::vector<std::string>{"b.bin"});

    std::string error;
    EXPECT_TRUE(File::Sync({tmp / "a.bin", tmp / "sub/b.bin"}, &error)) << error;
    ASSERT_TRUE(File::Delete(tmp / "a.bin"));
    EXPECT_TRUE(File::Sync({tmp / "a.bin", tmp / "sub/b.bin"}, &error)) << error;
    // This folder was never made, and that too counts as nothing left to sync.
    EXPECT_TRUE(File::Sync({tmp / "gone/c.bin"}, &error)) << error;
}

TEST(File, FailuresAreReportedNotThrown) {
    testsupport::TempFolder tmp;
    std::string error;
    EXPECT_FALSE(File::ReadAllText(tmp / "missing.txt", &error));
    EXPECT_NE(error.find("missing.txt"), std::string::npos);
    EXPECT_FALSE(File::WriteAllText(tmp / "no/such/folder/f.txt", "x", &error));
    EXPECT_FALSE(File::ReadAllBytes(tmp.path()));  // a folder is not a file
    EXPECT_FALSE(File::Exists(tmp.path()));
    // Deleting a missing file succeeds, but a folder is refused here and needs Directory::Delete.
    EXPECT_FALSE(File::Delete(tmp.path(), &error));

    // The test hook refuses writes and leaves the old content in place.
    ASSERT_TRUE(File::WriteAllText(tmp / "keep.txt", "old"));
    // The fault picks files by path, so other.txt in the same folder can still be written.
    File::SetWriteFault([](const std::string& p) { return p.ends_with("keep.txt"); });
    EXPECT_FALSE(File::WriteAllText(tmp / "keep.txt", "new", &error));
    EXPECT_NE(error.find("test hook"), std::string::npos);
    EXPECT_TRUE(File::WriteAllText(tmp / "other.txt", "x"));
    // The hook is static and would otherwise go on refusing writes in later tests.
    File::SetWriteFault(nullptr);
    EXPECT_EQ(File::ReadAllText(tmp / "keep.txt"), "old");
}

TEST(File, APathWithAZeroByteNamesNoFile) {
    testsupport::TempFolder tmp;
    tmp.Write("secret", "do not read");
    const std::string cut = tmp / "secret";
    // The length of 5 is needed, as a string built from the bare literal would stop at the zero.
    // System calls end a path at its first zero byte, so an unchecked path would open "secret"
    // itself.
    const std::string withZero = cut + std::string("\0.png", 5);
    std::string error;
    EXPECT_FALSE(File::ReadAllText(withZero, &error));
    EXPECT_NE(error.find("zero byte"), std::string::npos) << error;
    EXPECT_FALSE(File::ReadAllBytes(withZero));
    EXPECT_FALSE(File::Exists(withZero));
    EXPECT_FALSE(File::Copy(withZero, tmp / "copy"));
    EXPECT_FALSE(File::Delete(withZero));
    EXPECT_FALSE(Directory::Exists(tmp.path() + std::string("\0x", 2)));
    EXPECT_FALSE(Directory::CreateDirectory(tmp / "new" + std::string("\0x", 2)));
    EXPECT_FALSE(Directory::Delete(tmp.path() + std::string("\0x", 2), true));
    // A constructor has no result to return, so the stream reports the refusal by throwing.
    EXPECT_THROW(engine::FileStream(withZero, engine::FileMode::Open, engine::FileAccess::Read),
                 std::runtime_error);
    EXPECT_THROW(
        engine::FileStream(cut + std::string("\0x", 2), engine::FileMode::Create, engine::FileAccess::Write),
        std::runtime_error);
    // A write is refused whole: no file under the cut name, no temporary.
    EXPECT_FALSE(File::WriteAllText(tmp / "out" + std::string("\0.tmp", 5), "x", &error));
    // Cut at the zero, this path would name the existing file and overwrite it; the next read
    // shows that it did not.
    EXPECT_FALSE(File::WriteAllText(cut + std::string("\0x", 2), "overwritten"));
    EXPECT_EQ(File::ReadAllText(cut), "do not read");
    EXPECT_FALSE(std::filesystem::exists(tmp / "new"));
    // One entry left means that no copy, output file, folder or temporary was made by the calls
    // above.
    EXPECT_EQ(Names(tmp.path()), std::vector<std::string>{"secret"});
}

TEST(File, OnlyRegularFilesAreRead) {
    testsupport::TempFolder tmp;
    const std::string fifo = tmp / "pipe";
    // Nobody opens the pipe for writing, so the read has to be refused by the file's type and not
    // by waiting for data.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string error;
    // Returns at once (a plain read would wait for a writer for ever).
    EXPECT_FALSE(File::ReadAllText(fifo, &error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    // This device never reaches an end, so reading it whole could not finish.
    EXPECT_FALSE(File::ReadAllBytes("/dev/zero", &error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    EXPECT_FALSE(File::Exists(fifo));
}

TEST(Directory, CreatesChainsAndDeletes) {
    testsupport::TempFolder tmp;
    std::string deep = tmp / "a/b/c";
    ASSERT_TRUE(Directory::CreateDirectory(deep));
    EXPECT_TRUE(Directory::CreateDirectory(deep));  // already there
    EXPECT_TRUE(Directory::Exists(deep));
    tmp.Write("a/b/c/f.txt", "x");
    std::string error;
    // An existing folder counts as success, but a file in its place does not.
    EXPECT_FALSE(Directory::CreateDirectory(tmp / "a/b/c/f.txt", &error));
    EXPECT_FALSE(Directory::Delete(tmp / "a", false, &error));  // not empty
    EXPECT_TRUE(Directory::Delete(tmp / "a", true));
    EXPECT_FALSE(Directory::Exists(tmp / "a"));
    // A folder that is already gone counts as deleted, as with files.
    EXPECT_TRUE(Directory::Delete(tmp / "a"));
}

TEST(PackagedFile, ReadsBelowThePackagedFolderOnly) {
    testsupport::AppFolders app;
    app.root().Write("app/StreamingAssets/lua/files.txt", "a|b|1");
    // This file does exist, so the refusal below comes from the path leaving the folder and not
    // from a missing file.
    app.root().Write("app/outside.txt", "no");
    EXPECT_TRUE(engine::PackagedFile::Exists("lua/files.txt"));
    EXPECT_EQ(engine::PackagedFile::ReadAllText("lua/files.txt"), "a|b|1");
    std::string error;
    EXPECT_FALSE(engine::PackagedFile::ReadAllText("../outside.txt", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(engine::PackagedFile::Exists("missing.txt"));
}

}  // namespace
