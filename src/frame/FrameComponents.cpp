#include "frame/FrameComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SerializedFields.h"
#include "engine/ui/graphics/Image.h"
#include "frame/lua/behaviour/LuaBehaviour.h"
#include "frame/lua/forwarders/CollisionHelper.h"
#include "frame/lua/forwarders/QuelvoHelper.h"
#include "frame/panels/SceneLoadingPanel.h"
#include "frame/startup/AppRoot.h"

void RegisterFrameComponents() {
    using namespace DravikGame;
    auto& r = engine::ComponentRegistry::Instance();
    auto& fields = engine::SerializedFields::Instance();
    r.Register<AppRoot>("AppRoot");
    r.Register<LuaBehaviour>("LuaBehaviour");
    r.Register<SceneLoadingPanel>("SceneLoadingPanel");
    fields.Field<SceneLoadingPanel>("SceneLoadingPanel", "Img", [](SceneLoadingPanel& p, auto& v, auto& ctx) {
        p.Img = ctx.template ResolveComponent<engine::Image>(v);
    });
    fields.Field<SceneLoadingPanel>(
        "SceneLoadingPanel", "loadingBg",
        [](SceneLoadingPanel& p, auto& v, auto& ctx) { p.loadingBg = ctx.ResolveGameObject(v); });
    r.Register<CollisionHelper>("CollisionHelper");
    r.Register<QuelvoHelper>("QuelvoHelper");
}
