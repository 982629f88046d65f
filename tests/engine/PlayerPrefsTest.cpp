#include <gtest/gtest.h>

#include <cmath>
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
    PlayerPrefs::SetFloat("odd", NAN);
    PlayerPrefs::SetInt("gone", 7);
    PlayerPrefs::DeleteKey("gone");
    ASSERT_TRUE(PlayerPrefs::Save());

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
    for (const char* content : damaged) {
        SCOPED_TRACE(content);
        ASSERT_TRUE(engine::File::WriteAllText(file, content));
        engine::LogCapture log;
        PrefsStore store(file);
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "damaged"));
        EXPECT_EQ(engine::File::ReadAllText(file + ".damaged"), content);
        store.SetInt("a", 2);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(PrefsStore(file).GetInt("a"), 2);
    }
}

TEST(PlayerPrefs, AFailedSaveIsReportedAndKeepsTheValues) {
    testsupport::AppFolders app;
    PlayerPrefs::SetInt("coins", 10);
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::SetInt("coins", 20);
    engine::File::SetWriteFault([](const std::string& p) { return p.ends_with(PlayerPrefs::kFileName); });
    {
        engine::LogCapture log;
        EXPECT_FALSE(PlayerPrefs::Save());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot save"));
    }
    engine::File::SetWriteFault(nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 20);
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
