#include "resources/hotupdate/check/AssetCheck_Config.h"

#include "engine/app/Application.h"
#include "engine/time/DateTime.h"
#include "frame/mvc/facade/AppFacade.h"
#include "frame/settings/AppConst.h"
#include "frame/settings/AppLanguage.h"
#include "frame/settings/BuildServerSettings.h"
#include "frame/util/Util.h"
#include "resources/hotupdate/HotUpdateContext.h"

namespace Ostrel::AssetCheck {

const std::string& AssetCheck_Config::local_asset_root_url_persistent() {
    if (p_local_asset_root_url_persistent.empty())
        p_local_asset_root_url_persistent = engine::Application::persistentDataPath() + "/";
    return p_local_asset_root_url_persistent;
}

const std::string& AssetCheck_Config::local_asset_root_url_streamingassets() {
    if (p_local_asset_root_url_streamingassets.empty())
        p_local_asset_root_url_streamingassets = engine::Application::streamingAssetsPath() + "/";
    return p_local_asset_root_url_streamingassets;
}

std::string AssetCheck_Config::GetFilesWebURL() {
    return AppConst::res_url + FILES_NAME + ".txt?v=" + TimeStamp();
}

std::string AssetCheck_Config::GetResourceURL(std::string_view subFolderPath, std::string_view fileName) {
    std::string url = AppConst::res_url;
    url.append(subFolderPath).append(fileName).append("?v=").append(TimeStamp());
    return url;
}

std::string AssetCheck_Config::GetLocalPath(std::string_view subFolderPath, std::string_view fileName) {
    std::string path = Util::DataPath();
    path.append(subFolderPath).append(fileName);
    return path;
}

std::string AssetCheck_Config::GetLocalPackagePath(std::string_view subFolderPath,
                                                   std::string_view fileName) {
    std::string path = local_asset_root_url_streamingassets();
    path.append(subFolderPath).append(fileName);
    return path;
}

std::string AssetCheck_Config::GetResourceName(std::string_view fileName) {
    const auto slash = fileName.rfind('/');
    return std::string(slash == std::string_view::npos ? fileName : fileName.substr(slash + 1));
}

std::string AssetCheck_Config::TimeStamp() {
    return engine::DateTime::Now().ToString("yyyymmddhhmmss");
}

std::string AssetCheck_Config::TicksStamp() {
    return std::to_string(engine::DateTime::Now().Ticks());
}

bool AssetCheck_Config::HotUpdateOn() {
    const auto settings = DravikGame::BuildServerSettings::Instance();
    return settings && settings->ServerSettings && settings->ServerSettings->asset_hot_update;
}

std::string AssetCheck_Config::LanguageText(std::string_view key, std::string_view def) {
    const int language = static_cast<int>(engine::Application::systemLanguage());
    return DravikGame::SingleT<DravikGame::AppLanguage>::Instance().GetLanguage(language, key, def);
}

void AssetCheck_Config::SendTextNotice(const char* notice, std::string_view key, std::string_view def) {
    SendTextNotice(HotUpdateContext::Default(), notice, key, def);
}

void AssetCheck_Config::SendTextNotice(const HotUpdateContext& context, const char* notice,
                                       std::string_view key, std::string_view def) {
    context.notify(notice, LanguageText(key, def));
}

}  // namespace Ostrel::AssetCheck
