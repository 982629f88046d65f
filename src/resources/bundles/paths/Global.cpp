#include "resources/bundles/paths/Global.h"

#include "engine/app/Application.h"
#include "frame/settings/BuildServerSettings.h"

namespace Ostrel::Game {

std::string Global::PathJoin(std::string_view left, std::string_view right) {
    if (!right.empty() && right.front() == '/') return std::string(right);
    if (left.empty()) return std::string(right);
    std::string out(left);
    if (out.back() != '/') out += '/';
    out += right;
    return out;
}

void Global::setCfg() {
    const auto settings = DravikGame::BuildServerSettings::Instance();
    const DravikGame::ServerSettings s =
        settings && settings->ServerSettings ? *settings->ServerSettings : DravikGame::ServerSettings();
    web_server_url = PathJoin(s.ConfigUrl, s.SubFolderPath) + "/";
    const std::string base = s.environmentalType == E_ResModel::assetdatabase
                                 ? "file:///" + engine::Application::dataPath() + "/DravikGame"
                                 : s.ConfigUrl;
    configUrl = PathJoin(PathJoin(base, s.SubFolderPath), s.AndroidFileName);
}

void Global::init() {
    setCfg();
    using engine::RuntimePlatform;
    const auto p = engine::Application::platform();
    const char* folder = "Android/";
    if (p == RuntimePlatform::OSXPlayer || p == RuntimePlatform::IPhonePlayer)
        folder = "IOS/";
    else if (p == RuntimePlatform::WindowsPlayer)
        folder = "Windows/";
    res_url = web_server_url + folder;
}

void Global::ResetToDefaults() {
    web_server_url = kDefaultWebServerUrl;
    res_url.clear();
    configUrl.clear();
    log_on_screen = false;
}

}  // namespace Ostrel::Game
