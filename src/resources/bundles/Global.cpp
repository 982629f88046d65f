/*
 * Builds the resource system's static addresses from the build's server settings and the running
 * platform.
 */
#include "resources/bundles/Global.h"

#include "engine/app/Application.h"
#include "frame/settings/BuildServerSettings.h"

namespace Ostrel::Game {

namespace {

// One "/" between the parts unless the left one ends with it; a right part
// that begins with "/" replaces the left one.
std::string Join(const std::string& left, const std::string& right) {
    // A leading "/" on a sub-folder setting therefore discards the address before it, while
    // Join("base", "sub") gives "base/sub".
    if (!right.empty() && right.front() == '/') return right;
    if (left.empty() || left.back() == '/') return left + right;
    return left + "/" + right;
}

}  // namespace

void Global::init() {
    // Must come first, because res_url is built from the web_server_url set there.
    setCfg();
    using engine::RuntimePlatform;
    const RuntimePlatform p = engine::Application::platform();
    // Platforms not tested below, editors included, keep this folder.
    const char* folder = "Android/";
    if (p == RuntimePlatform::OSXPlayer || p == RuntimePlatform::IPhonePlayer)
        folder = "IOS/";
    else if (p == RuntimePlatform::WindowsPlayer)
        folder = "Windows/";
    res_url = web_server_url + folder;
}

void Global::setCfg() {
    const auto settings = DravikGame::BuildServerSettings::Instance();
    // Without settings both addresses keep their earlier values, and init still appends the
    // platform folder to whatever web_server_url holds.
    if (!settings) return;
    const DravikGame::ServerSettings& s = settings->ServerSettings;
    web_server_url = Join(s.ConfigUrl, s.SubFolderPath) + "/";
    const std::string base = s.environmentalType == E_ResModel::assetdatabase
                                 ? "file:///" + engine::Application::dataPath() + "/DravikGame"
                                 : s.ConfigUrl;
    configUrl = Join(Join(base, s.SubFolderPath), s.AndroidFileName);
}

}  // namespace Ostrel::Game
