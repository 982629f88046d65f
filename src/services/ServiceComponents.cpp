/*
 * Fills two registries at startup level: component types by name, and setters that turn JSON
 * values into fields of MoPubCustomMgr. The setters share one converter and run later, when a
 * value is supplied.
 */
#include "services/ServiceComponents.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SerializedFields.h"
#include "services/ads/MaxAdsManager.h"
#include "services/ads/MoPubCustomMgr.h"
#include "services/device/GPSController.h"
#include "services/device/LongTimeNoOperation.h"
#include "services/device/ScriptHolder.h"
#include "services/signin/SignInWithAppleManger.h"
#include "services/social/FacebookShareButton.h"

void RegisterServiceComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    // Registered names leave out the C++ namespace, so they must stay unique across namespaces.
    r.Register<plugins_3th::MaxAdsManager>("MaxAdsManager");
    r.Register<MoPubCustomMgr>("MoPubCustomMgr");
    // The platforms' ad units are set in the scene.
    auto& fields = engine::SerializedFields::Instance();
    // Turns a JSON array into texts: two entries give a list of two, and an empty array gives an
    // empty list.
    const auto texts = [](const nlohmann::json& v) {
        // Throwing here comes before the assignment in the setter, so a value of the wrong type
        // leaves the old list in place.
        if (!v.is_array()) throw std::invalid_argument("expected a list of texts");
        std::vector<std::string> out;
        for (const auto& t : v) out.push_back(engine::FieldContext::Text(t));
        return out;
    };
    // The converter is captured by copy, since this local is gone once the function returns. The
    // setter replaces the whole list and does not append.
    fields.Field<MoPubCustomMgr>(
        "MoPubCustomMgr", "_androidRewardAdUnits",
        [texts](MoPubCustomMgr& m, auto& v, auto&) { m._androidRewardAdUnits = texts(v); });
    fields.Field<MoPubCustomMgr>(
        "MoPubCustomMgr", "_androidInsertAdUnits",
        [texts](MoPubCustomMgr& m, auto& v, auto&) { m._androidInsertAdUnits = texts(v); });
    // The iOS lists are registered without a platform check, just like the Android ones, so both
    // sets can be filled on either platform.
    fields.Field<MoPubCustomMgr>(
        "MoPubCustomMgr", "_iosRewardAdUnits",
        [texts](MoPubCustomMgr& m, auto& v, auto&) { m._iosRewardAdUnits = texts(v); });
    fields.Field<MoPubCustomMgr>(
        "MoPubCustomMgr", "_iosInsertAdUnits",
        [texts](MoPubCustomMgr& m, auto& v, auto&) { m._iosInsertAdUnits = texts(v); });
    // These remaining types are registered by name only; no field setters are added for them here.
    r.Register<SignInWithAppleManger>("SignInWithAppleManger");
    r.Register<FacebookShareButton>("FacebookShareButton");
    r.Register<plugins_3th::LongTimeNoOperation>("LongTimeNoOperation");
    r.Register<ScriptHolder>("ScriptHolder");
    r.Register<GPSController>("GPSController");
}
