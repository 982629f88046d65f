/*
 * Registers the panel manager with the Lua state as one chained class binding, so scripts work on
 * the same object as native code. Lambdas adapt the places where a plain member pointer does not
 * fit: the optional layer, the second name for opening the update panel, and the root object,
 * which scripts may both read and write.
 */
#include "frame/panels/PanelsLua.h"

#include <functional>
#include <string>

#include "brevin/core/binder/Class.h"
#include "brevin/core/state/State.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/CanvasScaler.h"
#include "frame/mvc/managers/Manager.h"
#include "frame/panels/PanelManager.h"
#include "resources/hotupdate/UpdatePanel.h"

void RegisterPanelsLua(brevin::State& s) {
    using DravikGame::PanelManager;
    using Created = std::function<void(engine::GameObject*)>;
    // CreatePanel is bound twice because a member pointer carries no default arguments: the
    // two-argument form leaves the layer out and gets 2 from the C++ declaration. Among the
    // properties, root_ui alone has a setter.
    brevin::Class<PanelManager, DravikGame::Manager>(s, "DravikGame", "PanelManager")
        .Method("StartInit", &PanelManager::StartInit)
        .Method("CreatePanel", [](PanelManager& p, const std::string& name,
                                  Created func) { p.CreatePanel(name, std::move(func)); })
        .Method("CreatePanel", [](PanelManager& p, const std::string& name, Created func,
                                  int layer) { p.CreatePanel(name, std::move(func), layer); })
        .Method("LuaOpenUpdatePanel",
                [](PanelManager& p, std::function<void()> func) { p.OpenUpdatePanel(std::move(func)); })
        .Method("OpenUpdatePanel", &PanelManager::OpenUpdatePanel)
        .Method("CloseUpdatePanel", &PanelManager::CloseUpdatePanel)
        .Method("SetLayer", &PanelManager::SetLayer)
        .Property(
            "root_ui", [](const PanelManager& p) { return p.root_ui.Get(); },
            [](PanelManager& p, engine::GameObject* go) { p.root_ui = go; })
        .Property("UIRoot", &PanelManager::UIRoot)
        .Property("RootCanvas", &PanelManager::RootCanvas)
        .Property("UICamera", &PanelManager::UICamera)
        .Property("mUpdatePanel", &PanelManager::mUpdatePanel);
}
