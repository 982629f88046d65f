/*
 * Pins how version strings are compared, how JSON settings reach the running program, and how the
 * build-server asset and the language table answer their callers. The settings live in statics and
 * singletons, so a change can stay visible to later tests in the process until something sets it
 * back. The fixture therefore resets AppConst after each of its tests, and the limits test puts
 * its bounds back by hand. Log captures stay open around the loads, because a refused secret must
 * be reported by name without its value.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "engine/bundles/AssetBundle.h"
#include "engine/web/WebClient.h"
#include "frame/net/NetworkManager.h"
#include "frame/net/SocketClient.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "frame/settings/AppConst.h"
#include "frame/settings/AppLanguage.h"
#include "frame/settings/BuildServerSettings.h"
#include "support/QuietLog.h"
#include "support/TempFolder.h"

namespace {

class AppConstTest : public ::testing::Test {
protected:
    testsupport::QuietLog quiet;
    // Runs even when an ASSERT ended the test early, so a key or address set by one test does not
    // reach the next through the statics.
    void TearDown() override { AppConst::ResetToDefaults(); }
    testsupport::AppFolders folders;
};

// The weight is first * 10000 + second * 100 + third, and the answer is true only when the running
// weight is strictly lower: 2.0.0 weighs 20000 against 19999 for 1.99.99. Parts are not capped at
// 99, so a third part of 100 carries into the second, which is why 1.0.100 equals 1.1.0.
TEST_F(AppConstTest, CheckVersionComparesWeightedParts) {
    struct Case {
        const char* running;
        const char* required;
        bool lower;
    };
    const Case cases[] = {
        {"1.2.3", "1.2.10", true},   // 10203 < 10210
        {"1.3.0", "1.2.99", false},  // 10300 > 10299
        {"1.2.3", "1.2.3", false},   {"1.0.1", "1.0.2", true},
        {"2.0.0", "1.99.99", false}, {"1.2.3.9", "1.2.4", true},  // parts past the third are not read
        {"1.0.100", "1.1.0", false},                              // both weigh 10100
    };
    for (const auto& c : cases) {
        engine::LogCapture capture;
        EXPECT_EQ(AppConst::CheckVersion(c.running, c.required), c.lower)
            << c.running << " vs " << c.required;
        EXPECT_TRUE(capture.Lines(engine::LogLevel::Error).empty());
    }
}

TEST_F(AppConstTest, CheckVersionOfUnreadableVersionWritesErrorAndIsTrue) {
    // Too few parts, an empty part and letters are refused, even a trailing one as in 1.2.3x,
    // while a numeric fourth part is merely ignored. The answer is then true, as for an outdated
    // app, so only the log tells the two cases apart.
    for (const char* bad : {"1.2", "", "1.x.3", "1..3", "a.b.c", "1.2.3x"}) {
        engine::LogCapture capture;
        EXPECT_TRUE(AppConst::CheckVersion("1.2.3", bad)) << bad;
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "版本格式错误")) << bad;
    }
    engine::LogCapture capture;
    // The running side is parsed by the same rule: a lone 9 is not read as 9.0.0.
    EXPECT_TRUE(AppConst::CheckVersion("9", "1.0.0"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "版本格式错误"));
}

TEST_F(AppConstTest, CheckVersionUsesTheRunningAppVersion) {
    engine::Application::SetVersion("1.2.3");
    EXPECT_TRUE(AppConst::CheckVersion("1.2.10"));
    EXPECT_FALSE(AppConst::CheckVersion("1.2.3"));
}

TEST_F(AppConstTest, DefaultsAndFrameworkRoot) {
    EXPECT_EQ(AppConst::apk_version, "1.0.1");
    EXPECT_EQ(AppConst::apk_newversion, "1");
    EXPECT_EQ(AppConst::AESEncryptBol, 1);
    EXPECT_EQ(AppConst::gk, "3040");
    EXPECT_EQ(AppConst::CommonSoundBundleName, "sound");
    EXPECT_EQ(AppConst::AssetDir, "StreamingAssets");
    EXPECT_EQ(AppConst::LanguageMode, 1);
    // The key stays empty until settings supply one.
    EXPECT_TRUE(AppConst::AESEncryptKey.empty());
    EXPECT_EQ(AppConst::AppName, "DravikGame");
    engine::Application::SetDataPath("/app/data");
    EXPECT_EQ(AppConst::FrameworkRoot(), "/app/data/DravikGame");
}

TEST_F(AppConstTest, SettingsFileSetsDeploymentValuesAndSecretsStayOutOfTheLog) {
    testsupport::TempFolder dir;
    dir.Write("settings.json", R"({"AppConst": {"apk_url": "https://store.example/app",
        "EmaillEnvironment": "mail.example", "FeedBackEnvironment": "feedback.example",
        "AESEncryptKey": "0123456789012345"}})");
    // Opened before the first load, so the search at the end covers the accepted key as well as
    // both values of the second call.
    engine::LogCapture capture;
    ASSERT_TRUE(AppConst::LoadSettingsFile(dir / "settings.json"));
    EXPECT_EQ(AppConst::apk_url, "https://store.example/app");
    EXPECT_EQ(AppConst::EmaillEnvironment, "mail.example");
    EXPECT_EQ(AppConst::FeedBackEnvironment, "feedback.example");
    EXPECT_EQ(AppConst::AESEncryptKey, "0123456789012345");
    EXPECT_EQ(AppConst::AESEncryptIV, "0123456789012345");  // the IV defaults to the key

    // A secret of the wrong form is rejected by name; neither value reaches the log.
    ASSERT_FALSE(AppConst::ApplySettings(nlohmann::json::parse(
        R"({"AppConst": {"AESEncryptKey": "98765", "AESEncryptIV": "1111222233334444"}})")));
    // Values are judged one by one. The five-digit key is refused and the earlier one stays, yet
    // the IV beside it is taken, so a false result means that something was refused, not that
    // nothing changed.
    EXPECT_EQ(AppConst::AESEncryptKey, "0123456789012345");
    EXPECT_EQ(AppConst::AESEncryptIV, "1111222233334444");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "AESEncryptKey must be 16 ASCII digits"));
    for (const auto& e : capture.Entries()) {
        EXPECT_EQ(e.text.find("98765"), std::string::npos);
        EXPECT_EQ(e.text.find("0123456789012345"), std::string::npos);
        EXPECT_EQ(e.text.find("1111222233334444"), std::string::npos);
    }
}

TEST_F(AppConstTest, BrokenOrMissingSettingsFileChangesNothing) {
    testsupport::TempFolder dir;
    // Both closing braces are missing, so the parse fails only after the complete key has been
    // read. The key must be neither applied nor quoted in the error message.
    dir.Write("bad.json", R"({"AppConst": {"AESEncryptKey": "0123456789012345")");
    engine::LogCapture capture;
    EXPECT_FALSE(AppConst::LoadSettingsFile(dir / "bad.json"));
    EXPECT_FALSE(AppConst::LoadSettingsFile(dir / "absent.json"));
    EXPECT_TRUE(AppConst::AESEncryptKey.empty());
    for (const auto& e : capture.Entries()) EXPECT_EQ(e.text.find("0123456789012345"), std::string::npos);
    // Fifteen digits, then sixteen characters with a letter among them, then sixteen digits:
    // length and character class both count.
    EXPECT_FALSE(AppConst::IsValidAesSecret("012345678901234"));
    EXPECT_FALSE(AppConst::IsValidAesSecret("01234567890123a5"));
    EXPECT_TRUE(AppConst::IsValidAesSecret("0000000000000000"));
}

TEST_F(AppConstTest, ASettingsFileMustBeARegularFile) {
    testsupport::TempFolder dir;
    const std::string fifo = dir / "settings.json";
    // Opening a FIFO for reading normally blocks until a writer opens the other end, and none does
    // here. A loader that opened the path before checking its type would hang this test instead of
    // failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    engine::LogCapture capture;
    EXPECT_FALSE(AppConst::LoadSettingsFile(fifo));  // at once: nothing waits for a writer
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "not a regular file"));
}

TEST_F(AppConstTest, TheLimitsSectionSetsTheQueueAndBodyBounds) {
    auto& web = engine::WebClient::Instance().settings();
    ASSERT_TRUE(AppConst::ApplySettings(nlohmann::json::parse(
        R"({"Limits": {"SocketEventQueue": 77, "SocketSendQueueBytes": 5000, "WebBodyMaxBytes": 123456}})")));
    EXPECT_EQ(DravikGame::NetworkManager::EventQueueLimit(), 77u);
    EXPECT_EQ(DravikGame::SocketClient::SendQueueLimit(), 5000u);
    EXPECT_EQ(web.maxBodyBytes, 123456u);
    engine::LogCapture capture;
    // Zero is below the minimum of 1 and a string is not a number, so both calls answer false. The
    // queue still holding 77 below shows that a refused value does not replace the one in force.
    EXPECT_FALSE(AppConst::ApplySettings(nlohmann::json::parse(R"({"Limits": {"SocketEventQueue": 0}})")));
    EXPECT_FALSE(AppConst::ApplySettings(nlohmann::json::parse(R"({"Limits": {"WebBodyMaxBytes": "big"}})")));
    EXPECT_TRUE(
        capture.Contains(engine::LogLevel::Error, "SocketEventQueue must be a whole number of at least 1"));
    EXPECT_EQ(DravikGame::NetworkManager::EventQueueLimit(), 77u);
    // The bounds belong to the whole process; a queue of 77 events or a body cap of 123456 bytes
    // would otherwise carry over into later tests.
    DravikGame::NetworkManager::SetEventQueueLimit(0);
    DravikGame::SocketClient::SetSendQueueLimit(0);
    web.maxBodyBytes = engine::WebSettings::kDefaultMaxBodyBytes;

    // The bounds of all transfers together and of what one bundle decodes to.
    ASSERT_TRUE(AppConst::ApplySettings(nlohmann::json::parse(
        R"({"Limits": {"WebHeldMaxBytes": 900000, "BundleDecodedMaxBytes": 700000}})")));
    EXPECT_EQ(web.maxHeldBytes, 900000u);
    EXPECT_EQ(engine::AssetBundle::DecodedByteLimit(), 700000u);
    // Converted to an unsigned bound, -1 would become a huge number and in effect lift the limit,
    // so the sign matters before any conversion.
    EXPECT_FALSE(
        AppConst::ApplySettings(nlohmann::json::parse(R"({"Limits": {"BundleDecodedMaxBytes": -1}})")));
    EXPECT_EQ(engine::AssetBundle::DecodedByteLimit(), 700000u);
    web.maxHeldBytes = engine::WebSettings::kDefaultMaxHeldBytes;
    engine::AssetBundle::SetDecodedByteLimit(engine::AssetBundle::kDefaultDecodedByteLimit);
}

using BuildServerSettingsTest = AppConstTest;

TEST_F(BuildServerSettingsTest, SampleAssetLoadsAsOneSharedInstance) {
    engine::Resources::SetRoot(std::string(DRAVIK_SOURCE_DIR) + "/content/builtin");
    const auto first = DravikGame::BuildServerSettings::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ServerSettings->SubFolderPath, "SenmorGameRes");
    EXPECT_TRUE(first->ServerSettings->keyStorePass.empty());
    EXPECT_TRUE(first->ServerSettings->keyStoreAliasPass.empty());
    // Written through the first pointer and read through the second: Instance() hands out one
    // mutable object, so a change made by one holder is seen by the others.
    first->ServerSettings->asset_hot_update = true;
    const auto second = DravikGame::BuildServerSettings::Instance();
    EXPECT_EQ(first, second);
    EXPECT_TRUE(second->ServerSettings->asset_hot_update);
    DravikGame::BuildServerSettings::BuildVersion(42);
    EXPECT_EQ(DravikGame::BuildServerSettings::BuildVersion(), 42);
}

TEST_F(BuildServerSettingsTest, MissingFieldsKeepDefaultsAndWrongTypesAreReported) {
    // BundleId is a number where text belongs, and keyStorePass is an array. Each is reported by
    // name while the rest of the asset still loads, and fields left out keep their defaults.
    folders.root().Write("builtin/BuildServerSettings.json", R"({"_buildVersion": 7, "BundleId": 5,
        "ServerSettings": {"ConfigUrl": "http://cfg.example", "environmentalType": 1,
                           "keyStorePass": ["secret-pass"]}})");
    engine::LogCapture capture;
    const auto asset = DravikGame::BuildServerSettings::Instance();
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->_buildVersion, 7);
    EXPECT_TRUE(asset->BundleId.empty());
    const auto& s = *asset->ServerSettings;
    EXPECT_EQ(s.ConfigUrl, "http://cfg.example");
    // The stored 1 is taken as the enum's numeric value, so renumbering E_ResModel would change
    // what existing assets mean.
    EXPECT_EQ(s.environmentalType, Ostrel::Game::E_ResModel::assetdatabase);
    EXPECT_EQ(s.GkGameName, "gk0403");
    EXPECT_EQ(s.GkGameId, 1000403);
    EXPECT_FALSE(s.asset_hot_update);
    EXPECT_EQ(s.AndroidFileName, "AndroidGameLoadFile.xml");
    EXPECT_EQ(s.IOSFileName, "IOSGameLoadFile.txt");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "BundleId"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "keyStorePass"));
    for (const auto& e : capture.Entries()) EXPECT_EQ(e.text.find("secret-pass"), std::string::npos);
}

TEST_F(BuildServerSettingsTest, AbsentOrBrokenAssetGivesNothing) {
    // No asset has been written yet, so there is no instance, and BuildVersion() answers 0 in that
    // case.
    EXPECT_EQ(DravikGame::BuildServerSettings::Instance(), nullptr);
    EXPECT_EQ(DravikGame::BuildServerSettings::BuildVersion(), 0);
    folders.root().Write("builtin/BuildServerSettings.json", "{ not json");
    // Makes the next Instance() look at the file just written and not at anything held from the
    // first lookup.
    engine::Resources::ClearCache();
    engine::LogCapture capture;
    EXPECT_EQ(DravikGame::BuildServerSettings::Instance(), nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "BuildServerSettings"));
}

TEST(AppLanguage, StoredTextsAndCallerDefaults) {
    DravikGame::AppLanguage table;
    const std::string lan1Default =
        "Unable connect to the server,please check your internet connection and try again";
    EXPECT_EQ(table.GetLanguage(10, "Lan1", lan1Default), lan1Default);
    table.SetLanguage(10, "Lan1", "first");
    // Setting a pair again replaces its text. Lan9 is stored for language 10 alone, so asking for
    // it under 6 below shows that languages do not share texts.
    table.SetLanguage(10, "Lan1", "stored");
    table.SetLanguage(10, "Lan9", "Done!");
    // Both "Lan1" callers see the same stored text, whatever default they pass.
    EXPECT_EQ(table.GetLanguage(10, "Lan1", lan1Default), "stored");
    EXPECT_EQ(
        table.GetLanguage(10, "Lan1", "For improving your experience,please download the latest version."),
        "stored");
    // A language the table does not list, and a key it lacks, give the default.
    EXPECT_EQ(table.GetLanguage(6, "Lan9", "Download successful!"), "Download successful!");
    EXPECT_EQ(table.GetLanguage(10, "Lan5", "Downloading"), "Downloading");
    EXPECT_EQ(&DravikGame::AppLanguage::Instance(), &DravikGame::AppLanguage::Instance());
}

}  // namespace
