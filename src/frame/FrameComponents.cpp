#include "frame/FrameComponents.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SerializedFields.h"
#include "engine/ui/graphics/Image.h"
#include "frame/lua/behaviour/LuaBehaviour.h"
#include "frame/lua/behaviour/ObjectDictionaries.h"
#include "frame/lua/forwarders/CollisionHelper.h"
#include "frame/lua/forwarders/QuelvoHelper.h"
#include "frame/panels/SceneLoadingPanel.h"
#include "frame/startup/AppRoot.h"

namespace {

// A preset map as a template writes it: an object ({"key": value}, in key
// order) or a list of pairs ([["key", value], ...], in the order written).
template <class F>
void ForEachEntry(const nlohmann::json& v, F&& each) {
    if (v.is_object()) {
        for (const auto& [key, value] : v.items()) each(key, value);
        return;
    }
    if (!v.is_array()) throw std::invalid_argument("expected an object or a list of [key, value] pairs");
    for (const auto& pair : v) {
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string())
            throw std::invalid_argument("expected a [key, value] pair");
        each(pair[0].get<std::string>(), pair[1]);
    }
}

}  // namespace

void RegisterFrameComponents() {
    using namespace DravikGame;
    auto& r = engine::ComponentRegistry::Instance();
    auto& fields = engine::SerializedFields::Instance();
    r.Register<AppRoot>("AppRoot");
    r.Register<LuaBehaviour>("LuaBehaviour");
    // Preset in the template before the object wakes, which is when the table is bound.
    fields.Field<LuaBehaviour>("LuaBehaviour", "_luaScriptName", [](LuaBehaviour& b, auto& v, auto&) {
        b._luaScriptName = engine::FieldContext::Text(v);
    });
    fields.Field<LuaBehaviour>("LuaBehaviour", "_objectMapping", [](LuaBehaviour& b, auto& v, auto& ctx) {
        GameObjectDictionary mapping;
        ForEachEntry(v, [&](const std::string& key, const nlohmann::json& value) {
            engine::GameObject* go = ctx.ResolveGameObject(value);
            if (go == nullptr && !value.is_null())
                throw std::invalid_argument("the object of \"" + key + "\" is not in the template");
            mapping.Set(key, engine::Ref<engine::GameObject>(go));
        });
        b._objectMapping = std::move(mapping);
    });
    fields.Field<LuaBehaviour>("LuaBehaviour", "_variables", [](LuaBehaviour& b, auto& v, auto&) {
        CommonValueDictionary variables;
        ForEachEntry(v, [&](const std::string& key, const nlohmann::json& value) {
            variables.Set(key, engine::FieldContext::Text(value));
        });
        b._variables = std::move(variables);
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
}
