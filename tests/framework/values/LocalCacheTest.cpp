#include "framework/values/LocalCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/QuietLog.h"
#include "support/TempFolder.h"

namespace cachetest {

struct Profile {
    std::string name;
    int level = 0;
    float speed = 0.0f;
    std::vector<int> items;
    bool operator==(const Profile&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Profile, name, level, speed, items)

struct Named {
    std::string text;
    std::string ToString() const { return "Named(" + text + ")"; }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Named, text)

}  // namespace cachetest

namespace {

using cachetest::Named;
using cachetest::Profile;
using engine::LogLevel;
using engine::PlayerPrefs;
using Ostrel::Framework::LocalCache;

TEST(LocalCache, KeysCarryThePrefix) {
    testsupport::AppFolders app;
    EXPECT_EQ(LocalCache::M_packKey("a"), "vt.framework.a");
    LocalCache::M_writeInt("a", 5);
    EXPECT_TRUE(LocalCache::M_hasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("vt.framework.a"));
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("vt.framework.a"), 5);
}

TEST(LocalCache, TypedValuesSurviveARestart) {
    testsupport::AppFolders app;
    const Profile profile{"knight \"one\" 名字", 7, 2.5f, {1, 2, 3}};
    LocalCache::M_writeInt("coins", -12);
    LocalCache::M_writeFloat("volume", 0.35f);
    LocalCache::M_writeString("name", "Ann");
    LocalCache::M_writeString("empty", "");
    LocalCache::M_writeObject("profile", profile);

    PlayerPrefs::Reload();  // written through: a new run reads them back
    EXPECT_EQ(LocalCache::M_readInt("coins"), -12);
    EXPECT_EQ(LocalCache::M_readFloat("volume"), 0.35f);
    EXPECT_EQ(LocalCache::M_readString("name"), "Ann");
    EXPECT_TRUE(LocalCache::M_hasKey("empty"));
    EXPECT_EQ(LocalCache::M_readObject<Profile>("profile"), profile);

    // Nothing under a key reads as the neutral value.
    EXPECT_EQ(LocalCache::M_readInt("never"), 0);
    EXPECT_EQ(LocalCache::M_readFloat("never"), 0.0f);
    EXPECT_EQ(LocalCache::M_readString("never"), "");
    EXPECT_EQ(LocalCache::M_readObject<Profile>("never"), std::nullopt);
    EXPECT_FALSE(LocalCache::M_hasKey("never"));

    // A stored text without some fields leaves them at their defaults.
    LocalCache::M_writeString("old", R"({"name":"old"})");
    EXPECT_EQ(LocalCache::M_readObject<Profile>("old"), (Profile{"old", 0, 0.0f, {}}));
}

TEST(LocalCache, RemoveAndRemoveAll) {
    testsupport::AppFolders app;
    PlayerPrefs::SetInt("DravikGame_BackSoundMute", 1);  // kept by another part of the system
    LocalCache::M_writeInt("a", 1);
    LocalCache::M_writeInt("b", 2);
    LocalCache::M_remove("a");
    EXPECT_FALSE(LocalCache::M_hasKey("a"));
    EXPECT_TRUE(LocalCache::M_hasKey("b"));
    LocalCache::M_removeAll();
    EXPECT_FALSE(LocalCache::M_hasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("DravikGame_BackSoundMute"));
}

TEST(LocalCache, BadObjectsAreReportedAndNothingIsStored) {
    testsupport::AppFolders app;
    testsupport::QuietLog quiet;
    engine::LogCapture capture;

    LocalCache::M_writeObject("bad", Named{"\xff\xfe"});  // not UTF-8: no JSON text
    EXPECT_FALSE(LocalCache::M_hasKey("bad"));
    ASSERT_EQ(capture.Lines(LogLevel::Error).size(), 1u);
    EXPECT_EQ(capture.Lines(LogLevel::Error)[0].rfind("can not make Named(\xff\xfe)to json:", 0), 0u);

    LocalCache::M_writeObject("bad", Profile{"\xc3", 1, 0.0f, {}});
    ASSERT_EQ(capture.Lines(LogLevel::Error).size(), 2u);
    EXPECT_EQ(capture.Lines(LogLevel::Error)[1].rfind("can not make cachetest::Profileto json:", 0), 0u);

    for (const char* text : {"{not json", R"({"name":5})", "[1,2]"}) {
        capture.Clear();
        LocalCache::M_writeString("broken", text);
        EXPECT_EQ(LocalCache::M_readObject<Profile>("broken"), std::nullopt) << text;
        ASSERT_EQ(capture.Lines(LogLevel::Error).size(), 1u) << text;
        EXPECT_EQ(
            capture.Lines(LogLevel::Error)[0].rfind("can not convert key:broken that data to object;", 0), 0u)
            << capture.Lines(LogLevel::Error)[0];
    }
}

TEST(LocalCache, FailedSavesAreReported) {
    testsupport::AppFolders app;
    testsupport::TempFolder blocker;
    blocker.Write("file", "x");
    // The preferences file cannot be written below a plain file.
    engine::Application::SetPersistentDataPath(blocker / "file/persistent");
    testsupport::QuietLog quiet;
    engine::LogCapture capture;

    LocalCache::M_writeInt("a", 3);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "can not save to pref!!!"));
    EXPECT_EQ(LocalCache::M_readInt("a"), 3);  // kept in memory for the next save
    capture.Clear();
    LocalCache::M_writeFloat("f", 1.0f);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "can not save to pref!!!"));
    EXPECT_THROW(LocalCache::M_writeString("s", "t"), std::runtime_error);
    EXPECT_THROW(LocalCache::M_writeObject("p", Profile{}), std::runtime_error);
}

}  // namespace
