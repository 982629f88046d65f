#include "app/AppHost.h"

#include "app/AppManagers.h"
#include "app/LuaBindings.h"
#include "engine/scene/GameObject.h"
#include "frame/mvc/facade/AppFacade.h"
#include "frame/settings/AppConst.h"
#include "services/ServiceSettings.h"
#include "ui/media/HeadImagePro.h"

DravikGame::HostConfig AppHostConfig() {
    DravikGame::HostConfig host;
    host.bindings = &RegisterLuaBindings;
    host.androidCallback = [](engine::GameObject& managers) {
        managers.AddComponent<DravikGame::HeadImagePro>();
    };
    host.managers = [](DravikGame::AppFacade& facade) {
        DravikGame::ForEachAppManager(
            [&facade](auto manager) { facade.AddManager<typename decltype(manager)::Type>(manager.name); });
    };
    return host;
}

bool LoadAppSettingsFile(const std::filesystem::path& file) {
    static constexpr AppConst::SectionReader kMore[] = {&ServiceSettings::ApplySettings};
    return AppConst::LoadSettingsFile(file, kMore);
}
