/*
 * Derives server and configuration addresses from a settings file, for the modes 1 to 3, each on
 * another platform. Settings writes the JSON, the platform is set, and Global::init then works out
 * the static addresses, so it has to run again after each change. TearDown puts the statics back
 * to their defaults.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/Application.h"
#include "engine/io/File.h"
#include "engine/resources/Resources.h"
#include "resources/bundles/paths/Global.h"
#include "support/TempFolder.h"

namespace {

using Ostrel::Game::Global;

class GlobalTest : public ::testing::Test {
protected:
    void TearDown() override { Global::ResetToDefaults(); }
    void Settings(const std::string& url, int mode) {
        engine::File::WriteAllText(folders.builtin() + "/BuildServerSettings.json",
                                   R"({"ServerSettings": {"ConfigUrl": ")" + url +
                                       R"(", "SubFolderPath": "Game",
                                       "AndroidFileName": "v.xml", "environmentalType": )" +
                                       std::to_string(mode) + "}}");
        // Without this, the settings text cached for the previous case could be used again.
        engine::Resources::ClearCache();
    }
    testsupport::AppFolders folders;
};

TEST_F(GlobalTest, AddressesForTheThreeResourceModes) {
    struct Case {
        const char* url;
        int mode;
        engine::RuntimePlatform platform;
        const char* res;
        const char* config;
    };
    // Mode 1 expects this local file as its configuration; the table marks that with an empty
    // config.
    const std::string local = "file:///" + engine::Application::dataPath() + "/DravikGame/Game/v.xml";
    // The base address comes with and without a final slash, and both must give exactly one slash
    // before "Game".
    for (const Case& c :
         {Case{"http://h:1", 2, engine::RuntimePlatform::Android, "http://h:1/Game/Android/",
               "http://h:1/Game/v.xml"},
          Case{"http://h:1/", 3, engine::RuntimePlatform::IPhonePlayer, "http://h:1/Game/IOS/",
               "http://h:1/Game/v.xml"},
          Case{"http://h:1/", 1, engine::RuntimePlatform::WindowsPlayer, "http://h:1/Game/Windows/", ""}}) {
        Settings(c.url, c.mode);
        engine::Application::SetPlatform(c.platform);
        Global::init();
        EXPECT_EQ(Global::res_url, c.res) << c.url << " " << c.mode;
        EXPECT_EQ(
            Global::web_server_url,
            std::string(c.res).substr(0, std::string(c.res).rfind('/', std::string(c.res).size() - 2) + 1));
        EXPECT_EQ(Global::configUrl, *c.config ? std::string(c.config) : local) << c.mode;
    }
    // A second part that starts with a slash replaces the first instead of being appended.
    EXPECT_EQ(Global::PathJoin("a/", "/b"), "/b");
}

}  // namespace
