#include "resources/hotupdate/UpdatePanelLua.h"

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "brevin/core/binder/Class.h"
#include "brevin/core/state/State.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "frame/lua/behaviour/LuaBehaviour.h"
#include "frame/mvc/notices/Message.h"
#include "resources/hotupdate/UpdatePanel.h"

namespace {
void Deliver(UpdatePanel& panel, const std::string& name, std::any body) {
    DravikGame::Message message(name, std::move(body));
    panel.OnMessage(message);
}
}  // namespace

void RegisterUpdatePanelLua(brevin::State& s) {
    brevin::Class<UpdatePanel, DravikGame::LuaBehaviour>(s, "", "UpdatePanel")
        .Method("StopProgress", &UpdatePanel::StopProgress)
        .Method("SetProgress", &UpdatePanel::SetProgress)
        .Method("LuaSetProgress", &UpdatePanel::LuaSetProgress)
        // From a script: the notice's name and its body (a text, or the three numbers of
        // "CHECK_PROGRESS" as an array).
        .Method("OnMessage", [](UpdatePanel& panel, const std::string& name) { Deliver(panel, name, {}); })
        .Method("OnMessage", [](UpdatePanel& panel, const std::string& name,
                                const std::string& text) { Deliver(panel, name, text); })
        .Method("OnMessage", [](UpdatePanel& panel, const std::string& name,
                                const std::vector<double>& numbers) { Deliver(panel, name, numbers); })
        .Property(
            "LoadText", [](const UpdatePanel& p) { return p.LoadText.Get(); },
            [](UpdatePanel& p, engine::Text* t) { p.LoadText = t; })
        .Property(
            "mSlider", [](const UpdatePanel& p) { return p.mSlider.Get(); },
            [](UpdatePanel& p, engine::Slider* t) { p.mSlider = t; })
        .Property("isProgress", &UpdatePanel::isProgress);
}
