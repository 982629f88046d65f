/*
 * Tests the saved key and value store both through the static PlayerPrefs and through PrefsStore
 * objects opened directly on a file. Values live in memory until Save writes them, and opening a
 * store or calling Reload reads the file again, which is how the tests imitate a restart. Much of
 * the code plants damaged, unreadable or left-over files before a store is opened, then checks
 * that old data is kept aside or left in place. The write fault and the folder permissions are
 * shared state that a test has to put back.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/core/Debug.h"
#include "engine/io/File.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "support/TempFolder.h"

namespace {

using engine::PlayerPrefs;
using engine::PrefsStore;

TEST(PlayerPrefs, ValuesSurviveARestart) {
    testsupport::AppFolders app;
    PlayerPrefs::SetInt("DravikGame_BackSoundMute", 1);
    PlayerPrefs::SetFloat("DravikGame_BackSound", 0.35f);
    PlayerPrefs::SetString("EquipmentCode", "dev-42 \"quoted\" 名字");
    PlayerPrefs::SetString("vt.framework.empty", "");
    // JSON has no number for NaN, so this value needs a form of its own in the file to come back
    // as NaN.
    PlayerPrefs::SetFloat("odd", NAN);
    PlayerPrefs::SetInt("gone", 7);
    PlayerPrefs::DeleteKey("gone");
    ASSERT_TRUE(PlayerPrefs::Save());

    // Set after the save, so the reload must drop it.
    PlayerPrefs::SetInt("unsaved", 1);
    PlayerPrefs::Reload();  // a new run reads what the file holds
    EXPECT_EQ(PlayerPrefs::GetInt("DravikGame_BackSoundMute"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("DravikGame_BackSound"), 0.35f);
    EXPECT_EQ(PlayerPrefs::GetString("EquipmentCode"), "dev-42 \"quoted\" 名字");
    EXPECT_TRUE(PlayerPrefs::HasKey("vt.framework.empty"));
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("odd")));
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));

    // One key holds one typed value; another type reads as the default.
    EXPECT_EQ(PlayerPrefs::GetString("DravikGame_BackSoundMute", "dflt"), "dflt");
    EXPECT_EQ(PlayerPrefs::GetFloat("EquipmentCode", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", -3), -3);
    // Setting another type replaces the old value; the integer 1 is not kept beside the text, so
    // GetInt falls back to its default 9.
    PlayerPrefs::SetString("DravikGame_BackSoundMute", "now text");
    EXPECT_EQ(PlayerPrefs::GetInt("DravikGame_BackSoundMute", 9), 9);

    PlayerPrefs::DeleteAll();
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("EquipmentCode"));
}

TEST(PlayerPrefs, DamagedFilesReadAsEmptyAndAreKeptAside) {
    testsupport::AppFolders app;
    std::string file = app.persistent() + "/" + PlayerPrefs::kFileName;
    // One bad entry or a missing bracket makes the whole file count as damaged. In the first text
    // entry "a" is complete, yet it is not used. Among the numbers, -2147483649 is one below the
    // smallest 32-bit int, and 4294967296 is 2 to the power of 32, whose low 32 bits are all zero,
    // so a careless conversion could pass it off as 0.
    const char* damaged[] = {
        "{\"version\":1,\"entries\":{\"a\":{\"t\":\"i\",\"v\":1}",  // cut short
        "\x01\x02garbage",
        "[1,2,3]",
        "{\"version\":1,\"entries\":{\"a\":{\"t\":\"i\",\"v\":\"x\"}}}",
        "{\"version\":1,\"entries\":{\"a\":{\"t\":\"q\",\"v\":1}}}",
        // Numbers no int or float can hold (converting them would be undefined behaviour).
        "{\"version\":1,\"entries\":{\"a\":{\"t\":\"i\",\"v\":1e20}}}",
        "{\"version\":1,\"entries\":{\"a\":{\"t\":\"i\",\"v\":2.5}}}",
        "{\"version\":1,\"entries\":{\"a\":{\"t\":\"i\",\"v\":4294967296}}}",
        "{\"version\":1,\"entries\":{\"a\":{\"t\":\"i\",\"v\":-2147483649}}}",
        "{\"version\":1,\"entries\":{\"a\":{\"t\":\"f\",\"v\":1e300}}}",
    };
    int n = 0;
    for (const char* content : damaged) {
        SCOPED_TRACE(content);
        ASSERT_TRUE(engine::File::WriteAllText(file, content));
        // The file is read while the store is constructed, so the capture has to exist first.
        engine::LogCapture log;
        PrefsStore store(file);
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "damaged"));
        // Each damaged file keeps a name of its own: no later one replaces it.
        const std::string aside = file + ".damaged" + (++n == 1 ? "" : "." + std::to_string(n));
        // The first copy is named ".damaged", the second ".damaged.2", and so on up to
        // ".damaged.10".
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "kept as " + aside));
        EXPECT_EQ(engine::File::ReadAllText(aside), content);
        store.SetInt("a", 2);
        ASSERT_TRUE(store.Save());
        // Once the damaged file is out of the way the path is free again, so saving works and a
        // new store reads the value.
        EXPECT_EQ(PrefsStore(file).GetInt("a"), 2);
    }
}

TEST(PlayerPrefs, AFileThatCannotBeReadIsKeptAsideAndNotOverwritten) {
    testsupport::AppFolders app;
    const std::string file = app.persistent() + "/" + PlayerPrefs::kFileName;
    // Something at the file's place that is no readable file (it would block a plain read).
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    engine::LogCapture log;
    PrefsStore store(file);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot read " + file));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "kept as " + file + ".damaged"));
    // Still a FIFO under the new name: it was moved as it is, without its content being read.
    EXPECT_TRUE(std::filesystem::is_fifo(file + ".damaged"));
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PrefsStore(file).GetInt("a"), 1);
}

TEST(PlayerPrefs, AnUnreadableFileThatCannotBeMovedIsNeverOverwritten) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not hold for root";
    testsupport::AppFolders app;
    const std::string file = app.persistent() + "/" + PlayerPrefs::kFileName;
    ASSERT_TRUE(engine::File::WriteAllText(file, R"({"version":1,"entries":{"coins":{"t":"i","v":5}}})"));
    // No rights on the file make it unreadable, and a folder without write permission keeps it
    // from being renamed. With neither possible, Save has to fail, or it would replace data nobody
    // could look at.
    std::filesystem::permissions(file, std::filesystem::perms::none);
    std::filesystem::permissions(app.persistent(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    engine::LogCapture log;
    PrefsStore store(file);
    store.SetInt("other", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is not overwritten"));
    // Permissions are given back so that the file can be read below and the folder can be cleaned
    // up.
    std::filesystem::permissions(app.persistent(), std::filesystem::perms::owner_all);
    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The 5 from before is still there, and the refused save left no trace.
    EXPECT_EQ(PrefsStore(file).GetInt("coins"), 5);
}

TEST(PlayerPrefs, KeysAndValuesOfAnyBytesComeBackUnchanged) {
    testsupport::AppFolders app;
    const std::string file = app.persistent() + "/" + PlayerPrefs::kFileName;
    // The length is given explicitly here and for the texts with a zero byte, which would
    // otherwise end at that byte.
    const std::string token("\xde\xad\xbe\xef", 4);
    // The "looks escaped" value is a zero byte followed by the characters 4 and 1. Its literal is
    // split because "\041" in one piece would be a single octal escape. None of the keys and
    // values may be changed by whatever escaping the file uses.
    const std::pair<std::string, std::string> entries[] = {
        {"k\xff", token},
        {"k\xfe", "second"},  // a key that replacement characters would merge with the first
        {std::string("nul\0key", 7), std::string("a\0b", 3)},
        {"looks escaped", std::string("\0"
                                      "41",
                                      3)},
        {"utf8 名字",
         "\xf0\x9f\x98\x80 \xed\xa0\x80 \xc0\xaf"},  // a good sequence, a surrogate, an over-long form
    };
    {
        PrefsStore store(file);
        for (const auto& [k, v] : entries) store.SetString(k, v);
        ASSERT_TRUE(store.Save());
    }
    PrefsStore again(file);
    for (const auto& [k, v] : entries) EXPECT_EQ(again.GetString(k, "missing"), v) << k;
    // All four bytes are back; replacing invalid UTF-8 with substitute characters would change the
    // length.
    EXPECT_EQ(again.GetString("k\xff").size(), 4u);

    // Files of the earlier format keep their texts as they are.
    ASSERT_TRUE(engine::File::WriteAllText(
        file, R"({"version":1,"entries":{"a\u0000\u0030":{"t":"s","v":"x\u0000ff"}}})"));
    // The two escapes in the key become a zero byte and the digit 0. The value becomes x, a zero
    // byte and two f, four bytes in all; the characters after the zero byte must not be taken for
    // part of an escape.
    PrefsStore old(file);
    EXPECT_EQ(old.GetString(std::string("a\0"
                                        "0",
                                        3)),
              std::string("x\0ff", 4));
}

TEST(PlayerPrefs, TemporariesOfInterruptedSavesAreRemovedWhenTheFileIsOpened) {
    testsupport::AppFolders app;
    const std::string file = app.persistent() + "/" + PlayerPrefs::kFileName;
    const std::string gone = file + ".tmp2147483646_3";  // a writer that no longer runs
    // The number after ".tmp" is a process id. This one belongs to the running test, so the file
    // could be a save still in progress and must stay.
    const std::string running = file + ".tmp" + std::to_string(::getpid()) + "_9";
    // Its process is gone too, but it belongs to another file, and opening a store cleans up only
    // after its own.
    const std::string other = app.persistent() + "/other.json.tmp2147483646_1";
    for (const auto& name : {gone, running, other}) ASSERT_TRUE(engine::File::WriteAllText(name, "partial"));
    PrefsStore store(file);
    EXPECT_FALSE(std::filesystem::exists(gone));
    EXPECT_TRUE(std::filesystem::exists(running));
    EXPECT_TRUE(std::filesystem::exists(other));
}

TEST(PlayerPrefs, AFailedSaveIsReportedAndKeepsTheValues) {
    testsupport::AppFolders app;
    PlayerPrefs::SetInt("coins", 10);
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::SetInt("coins", 20);
    // Refuses writes to the preferences file only, by the end of its path.
    engine::File::SetWriteFault([](const std::string& p) { return p.ends_with(PlayerPrefs::kFileName); });
    {
        engine::LogCapture log;
        EXPECT_FALSE(PlayerPrefs::Save());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot save"));
    }
    engine::File::SetWriteFault(nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 20);
    // A second store reads the file itself: it still holds the 10 of the last good save while
    // memory holds 20, so a failed save does not cut the old file short.
    EXPECT_EQ(PrefsStore(app.persistent() + "/" + PlayerPrefs::kFileName).GetInt("coins"), 10);

    ASSERT_TRUE(PlayerPrefs::Save());  // the next save writes what is in memory
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 20);

    PrefsStore memoryOnly("");
    memoryOnly.SetInt("x", 1);
    engine::LogCapture log;
    EXPECT_FALSE(memoryOnly.Save());
    EXPECT_EQ(memoryOnly.GetInt("x"), 1);
}

}  // namespace
