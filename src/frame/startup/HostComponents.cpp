#include "frame/startup/HostComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SerializedFields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "frame/lua/behaviour/LuaBehaviour.h"
#include "frame/lua/forwarders/CollisionHelper.h"
#include "frame/lua/forwarders/QuelvoHelper.h"
#include "frame/mvc/facade/AppManagers.h"
#include "frame/panels/SceneLoadingPanel.h"
#include "frame/startup/AppRoot.h"
#include "framework/components/FrameworkComponents.h"
#include "resources/hotupdate/UpdatePanel.h"
#include "services/ServiceComponents.h"
#include "ui/carousel/EnhanceScrollView.h"
#include "ui/media/MediaComponents.h"
#include "ui/paths/PathsComponents.h"
#include "ui/pointer/ButtonLongPress.h"
#include "ui/pointer/ButtonPressDown.h"
#include "ui/pointer/ButtonPressUp.h"
#include "ui/reel/ReelComponents.h"

void RegisterHostComponents() {
    using namespace DravikGame;
    auto& r = engine::ComponentRegistry::Instance();
    Ostrel::Framework::RegisterFrameworkComponents();
    r.Register<AppRoot>("AppRoot");
    ForEachAppManager([&r](auto manager) { r.Register<typename decltype(manager)::Type>(manager.name); });
    RegisterServiceComponents();
    // Lua-facing components, the framework's pointer and delay components, the UI toolkit's parts.
    r.Register<LuaBehaviour>("LuaBehaviour");
    r.Register<::UpdatePanel>("UpdatePanel");
    auto& fields = engine::SerializedFields::Instance();
    fields.Field<::UpdatePanel>("UpdatePanel", "LoadText", [](::UpdatePanel& p, auto& v, auto& ctx) {
        p.LoadText = ctx.template ResolveComponent<engine::Text>(v);
    });
    fields.Field<::UpdatePanel>("UpdatePanel", "mSlider", [](::UpdatePanel& p, auto& v, auto& ctx) {
        p.mSlider = ctx.template ResolveComponent<engine::Slider>(v);
    });
    r.Register<SceneLoadingPanel>("SceneLoadingPanel");
    fields.Field<SceneLoadingPanel>("SceneLoadingPanel", "Img", [](SceneLoadingPanel& p, auto& v, auto& ctx) {
        p.Img = ctx.template ResolveComponent<engine::Image>(v);
    });
    fields.Field<SceneLoadingPanel>(
        "SceneLoadingPanel", "loadingBg",
        [](SceneLoadingPanel& p, auto& v, auto& ctx) { p.loadingBg = ctx.ResolveGameObject(v); });
    r.Register<CollisionHelper>("CollisionHelper");
    r.Register<QuelvoHelper>("QuelvoHelper");
    r.Register<EnhanceScrollView>("EnhanceScrollView");
    r.Register<EnhanceItem>("EnhanceItem");
    r.Register<ButtonLongPress>("ButtonLongPress");
    r.Register<ButtonPressDown>("ButtonPressDown");
    r.Register<ButtonPressUp>("ButtonPressUp");
    RegisterMediaComponents();
    RegisterPathsComponents();
    RegisterReelComponents();
}
