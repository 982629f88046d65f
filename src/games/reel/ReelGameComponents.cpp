/*
 * Registers three components under string names and adds a reader that copies reel settings from a
 * template object into CommonReel's config.
 */
#include "games/reel/ReelGameComponents.h"

#include <stdexcept>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SerializedFields.h"
#include "games/reel/CommonReel.h"
#include "games/reel/PachinkoBall.h"

void RegisterReelGameComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<CommonReel>("CommonReel");
    r.Register<PachinkoBall>("PachinkoBall");
    r.Register<SlotGameEngine::SetRaycastTarget>("SlotGameEngine.SetRaycastTarget");
    using C = engine::FieldContext;
    engine::SerializedFields::Instance().Field<CommonReel>(
        "CommonReel", "config", [](CommonReel& reel, auto& v, auto&) {
            if (!v.is_object()) throw std::invalid_argument("config takes an object");
            // Absent keys keep their current value, and Sprites is not read here. Init places the
            // cells by mode and start_middle_index, so both have to be set before it runs.
            CommonReelConfig& c = reel.config;
            if (v.contains("startSpeed")) c.startSpeed = C::Float(v["startSpeed"]);
            if (v.contains("acc_start")) c.acc_start = C::Float(v["acc_start"]);
            if (v.contains("minSpeed")) c.minSpeed = C::Float(v["minSpeed"]);
            if (v.contains("uniformSpeed")) c.uniformSpeed = C::Float(v["uniformSpeed"]);
            if (v.contains("start_middle_index")) c.start_middle_index = C::Int(v["start_middle_index"]);
            if (v.contains("mode")) {
                const int mode = C::Int(v["mode"]);
                // Checked before the cast: a LayoutMode of 2 would take THREE's table entry in
                // basic() but the other layout's spacing in Init.
                if (mode != 0 && mode != 1)
                    throw std::invalid_argument("mode is 0 (THREE) or 1 (HALF_ONE_HALF)");
                c.mode = static_cast<LayoutMode>(mode);
            }
        });
}
