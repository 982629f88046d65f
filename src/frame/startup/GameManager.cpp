#include "frame/startup/GameManager.h"
#include "frame/startup/HostConfig.h"

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "brevin/core/state/LuaError.h"
#include "brevin/core/state/State.h"
#include "engine/app/Screen.h"
#include "engine/core/Debug.h"
#include "engine/io/File.h"
#include "engine/scene/GameObject.h"
#include "frame/lua/LuaManager.h"
#include "frame/mvc/facade/AppFacade.h"
#include "frame/net/NetworkManager.h"
#include "frame/panels/PanelManager.h"
#include "frame/settings/AppConst.h"
#include "frame/settings/BuildServerSettings.h"
#include "frame/util/Util.h"
#include "framework/routine/CoroutineUtil.h"
#include "resources/bundles/ResManager.h"
#include "resources/bundles/paths/Global.h"
#include "resources/bundles/paths/ResAssetPathHelper.h"
#include "resources/hotupdate/check/AssetCheck_Config.h"
#include "resources/hotupdate/check/ItemLine.h"
#include "resources/hotupdate/download/NotiConst.h"
#include "resources/hotupdate/download/ResourceUpdate.h"

namespace DravikGame {

const LuaEntry& GameManager::Entry() {
    return HostConfig::Current().entry;
}

void GameManager::Start() {
    AppConst::EquipmentCode = Util::GetEquipmentCode();
    initialize = false;
    const std::string& module = Entry().module;
    names_ = {module + ".Start",        module + ".Update",      module + ".Pause(true)",
              module + ".Pause(false)", module + ".Focus(true)", module + ".Focus(false)"};
    Ostrel::Game::Global::init();
    engine::Object::DontDestroyOnLoad(gameObject());
    engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
    if (!DravikGame::HostConfig::Current().scriptFolder.empty()) {
        // The script mode: the scripts are in their folder, nothing to update. Built content in
        // the data or the packaged folder (a home list beside its files) is read as it stands,
        // so bundles and their assets load without a server.
        if (LoadBuiltContent()) return;
        engine::Debug::Log("开始加载 lua文件");
        StartLua();
        return;
    }
    auto* panels = facade().GetManager<PanelManager>("PanelManager");
    if (panels == nullptr) {
        engine::Debug::LogError("GameManager: there is no panel manager to build the UI root");
        return;
    }
    engine::Ref<GameManager> self(this);
    panels->StartInit([self] {
        if (self) self->OnStartGame();
    });
}

bool GameManager::LoadBuiltContent() {
    std::string list;
    for (const std::string& candidate :
         {Util::DataPath() + "files.txt",
          Ostrel::AssetCheck::AssetCheck_Config::local_asset_root_url_streamingassets() + "files.txt"}) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) {
            list = candidate;
            break;
        }
    }
    if (list.empty()) return false;
    std::string error;
    const auto text = engine::File::ReadAllText(list, &error);
    if (!text) {
        engine::Debug::LogError("The built content's file list " + list + " cannot be read: " + error);
        return false;
    }
    std::vector<std::string> paths;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        if (const auto item = Ostrel::AssetCheck::ItemLine::Parse(line, &error))
            paths.push_back(item->fileName);
        else
            engine::Debug::LogWarning("The built content's file list " + list + " has a bad line: " + error);
    }
    auto& pathMap = Ostrel::Game::ResAssetPathHelper::Instance();
    pathMap.AddAllListPaths(paths);
    auto& resources = Ostrel::Game::ResManager::Instance();
    resources.SetAssetPathList(&pathMap);
    const std::string manifest = pathMap.GetAssetBundleManifestPath("abundleinfo");
    if (manifest.empty()) return false;
    engine::Debug::Log("开始加载 abundleinfo文件");
    engine::Ref<GameManager> self(this);
    resources.LoadManifest(manifest, [self] {
        if (!self) return;
        engine::Debug::Log("开始加载 lua文件");
        self->StartLua();
    });
    return true;
}

void GameManager::OnStartGame() {
    auto* panels = facade().GetManager<PanelManager>("PanelManager");
    if (panels == nullptr) return;
    engine::Ref<GameManager> self(this);
    panels->OpenUpdatePanel([self] {
        if (!self) return;
        self->resourceUpdate = &Ostrel::AssetCheck::ResourceUpdate::Instance();
        self->OnCheckStartLoad();
    });
}

void GameManager::OnCheckStartLoad() {
    engine::Debug::Log("configUrl: 开始 下载配置文件" + Ostrel::Game::Global::configUrl);
    if (resourceUpdate == nullptr) resourceUpdate = &Ostrel::AssetCheck::ResourceUpdate::Instance();
    engine::Ref<GameManager> self(this);
    resourceUpdate->CheckStartLoad(Ostrel::Game::Global::configUrl, [self] {
        if (!self) return;
        engine::Debug::Log("结束 下载配置文件");
        self->facade().SendMessageCommand(
            NotiConst::UNWANTED_UPDATE,
            Ostrel::AssetCheck::AssetCheck_Config::LanguageText("Lan9", "Download successful!"));
        self->OnResourceInited();
    });
}

void GameManager::ClickTipBtnReloadSource() {
    if (resourceUpdate == nullptr) resourceUpdate = &Ostrel::AssetCheck::ResourceUpdate::Instance();
    engine::Ref<GameManager> self(this);
    resourceUpdate->CheckStartLoad(Ostrel::Game::Global::configUrl, [self] {
        if (self) self->OnResourceInited();
    });
}

void GameManager::OnResourceInited() {
    // A check completed again (a restart from the update panel): the scripts run already.
    if (luaStarted_) return;
    auto& paths = Ostrel::Game::ResAssetPathHelper::Instance();
    auto& resources = Ostrel::Game::ResManager::Instance();
    resources.SetAssetPathList(&paths);
    const auto settings = BuildServerSettings::Instance();
    const bool projectFiles =
        settings && settings->ServerSettings &&
        settings->ServerSettings->environmentalType == Ostrel::Game::E_ResModel::assetdatabase;
    if (projectFiles) {
        paths.InitNamePath(Ostrel::Game::E_ResModel::assetdatabase);
        engine::Debug::Log("开始加载 lua文件");
        StartLua();
        return;
    }
    engine::Debug::Log("开始加载 abundleinfo文件");
    engine::Ref<GameManager> self(this);
    resources.LoadManifest(paths.GetAssetBundleManifestPath("abundleinfo"), [self] {
        if (!self) return;
        engine::Debug::Log("开始加载 lua文件");
        self->StartLua();
    });
}

void GameManager::StartLua() {
    if (luaStarted_) return;
    luaStarted_ = true;
    Ostrel::Framework::CoroutineUtil::M_startCoroutine(LuaStart(this), 0);
}

void GameManager::FixedUpdate() {
    if (resourceUpdate != nullptr) resourceUpdate->FixedUpdate();
}

engine::Routine GameManager::LuaStart(engine::Ref<GameManager> self) {
    const LuaEntry& entry = Entry();
    try {
        co_yield nullptr;
        if (!self) co_return;
        self->RequireLua().InitStart();

        co_yield nullptr;
        if (!self) co_return;
        engine::Debug::Log("加载 lua文件结束");
        self->RequireLua().DoFile(entry.module);

        co_yield nullptr;
        if (!self) co_return;
        if (NetworkManager* net = self->NetManager()) net->OnInit();

        co_yield nullptr;
        if (!self) co_return;
        // The call may take the manager with it (a script that destroys "root").
        const std::string start = self->names_.start;
        if (!self->CallEntry(start) || !self) co_return;
        self->initialize = true;
    } catch (const brevin::LuaError& e) {
        if (!entry.onError) throw;
        entry.onError(e);
    }
}

::LuaManager& GameManager::RequireLua() {
    ::LuaManager* lua = LuaManager();
    if (lua == nullptr) throw std::logic_error("GameManager: there is no Lua manager");
    return *lua;
}

bool GameManager::CallEntry(const std::string& name) {
    const LuaEntry& entry = Entry();
    ::LuaManager* lua = LuaManager();
    if (lua == nullptr || lua->getLuaState() == nullptr) return false;
    try {
        if (entry.onlyPresent && !lua->getLuaState()->GetFunction(name).IsValid()) return true;
        lua->CallFunction(name);
    } catch (const brevin::LuaError& e) {
        if (!entry.onError) throw;
        entry.onError(e);
        return false;
    }
    return true;
}

void GameManager::Update() {
    if (initialize) CallEntry(names_.update);
}

void GameManager::OnApplicationPause(bool paused) {
    if (resourceUpdate != nullptr) resourceUpdate->OnApplicationPause(paused);
    if (initialize) CallEntry(paused ? names_.pauseTrue : names_.pauseFalse);
    try {
        Util::CallMethod("GlobalListener", "OnApplicationPauseManager", {paused});
    } catch (const brevin::LuaError& e) {
        if (!Entry().onError) throw;
        Entry().onError(e);
    }
}

void GameManager::OnApplicationFocus(bool focused) {
    if (resourceUpdate != nullptr) resourceUpdate->OnApplicationFocus(focused);
    if (initialize) CallEntry(focused ? names_.focusTrue : names_.focusFalse);
}

void GameManager::OnDestroy() {
    if (NetworkManager* net = NetManager()) net->Unload();
    if (::LuaManager* lua = LuaManager()) lua->Close();
    Util::Log("~GameManager was destroyed");
}

}  // namespace DravikGame
