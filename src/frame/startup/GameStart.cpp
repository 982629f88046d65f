#include "frame/startup/GameStart.h"

#include <memory>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "frame/mvc/facade/AppFacade.h"
#include "frame/settings/BuildServerSettings.h"
#include "frame/startup/AppRoot.h"
#include "frame/startup/GameLog.h"
#include "framework/frame/FrameUtil.h"
#include "framework/http/HttpUtil.h"
#include "framework/http/LoadUtil.h"
#include "framework/log/Log.h"
#include "framework/routine/CoroutineUtil.h"
#include "resources/bundles/ResManager.h"

namespace DravikGame {

using Ostrel::Game::E_ResModel;

void GameStart::Awake() {
    // The downloaded resources and scripts are read from the app's data folder,
    // whatever the settings asset says; the change holds for every later reader.
    if (const auto settings = BuildServerSettings::Instance()) {
        settings->ServerSettings->environmentalType = E_ResModel::persistentpath;
        settings->ServerSettings->asset_hot_update = true;
        asset_hot_update = settings->ServerSettings->asset_hot_update;
    } else {
        engine::Debug::LogError(std::string("GameStart: the build settings asset \"") +
                                BuildServerSettings::AssetName + "\" is missing");
        asset_hot_update = true;
    }
    Ostrel::Game::ResManager::Instance().SetResModel(E_ResModel::persistentpath, E_ResModel::persistentpath);
}

void GameStart::Start() {
    Ostrel::Framework::CoroutineUtil::M_config(gameObject());
    Ostrel::Framework::Log::M_config(std::make_shared<Ostrel::Game::GameLog>());
    Ostrel::Framework::LoadUtil::M_config(this);
    Ostrel::Framework::HttpUtil::M_config(this);
    engine::Object::DontDestroyOnLoad(gameObject());
    engine::Application::SetTargetFrameRate(28);
    gameObject()->AddComponent<AppRoot>();
    SingleT<AppFacade>::Instance().StartUp();
}

void GameStart::Update() {
    Ostrel::Framework::FrameUtil::M_update();
}

}  // namespace DravikGame
