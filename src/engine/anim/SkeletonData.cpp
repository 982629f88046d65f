/*
 * Turns a JSON description into a read-only set of animations, or into null and a reason. Parse
 * makes a tree from the text and hands it to FromJson, which checks a field before reading it and
 * stops at the first fault, so a caller gets a complete description or none.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Accepts 0 to 1e9. The range is tested on the double, before narrowing to float, and `out` is
// left untouched on refusal.
bool Time(const nlohmann::json& v, float& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    if (!std::isfinite(d) || d < 0.0 || d > 1e9) return false;
    out = static_cast<float>(d);
    return true;
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view json, std::string* error) {
    // The final false turns exceptions off: bad text comes back as a discarded value.
    const auto tree = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (tree.is_discarded()) {
        if (error) *error = "the skeleton description is not valid JSON";
        return nullptr;
    }
    return FromJson(tree, error);
}

std::shared_ptr<const SkeletonData> SkeletonData::FromJson(const nlohmann::json& d, std::string* error) {
    auto fail = [error](const std::string& why) -> std::shared_ptr<const SkeletonData> {
        if (error) *error = "skeleton description: " + why;
        return nullptr;
    };
    // operator[] on a const tree must not be given a missing key, so contains goes first here and
    // below.
    if (!d.is_object() || !d.contains("animations") || !d["animations"].is_array())
        return fail("no list of animations");
    auto data = std::shared_ptr<SkeletonData>(new SkeletonData());
    for (const auto& a : d["animations"]) {
        if (!a.is_object() || !a.contains("name") || !a["name"].is_string())
            return fail("an animation has no name");
        Animation anim;
        anim.name = a["name"].get<std::string>();
        // Only the animations finished so far are in `data`, so this finds an earlier namesake.
        if (data->FindAnimation(anim.name)) return fail("the animation \"" + anim.name + "\" is named twice");
        if (a.contains("duration") && !Time(a["duration"], anim.duration))
            return fail("the duration of \"" + anim.name + "\" is not a time");
        if (a.contains("events")) {
            if (!a["events"].is_array()) return fail("the events of \"" + anim.name + "\" are not a list");
            for (const auto& e : a["events"]) {
                Event ev;
                // The duration has to be read before the events, since it bounds them: with 0.5,
                // an event at 0.25 passes and one at 0.75 fails the whole description. Without a
                // duration the bound is 0.
                if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("time") ||
                    !Time(e["time"], ev.time) || ev.time > anim.duration)
                    return fail("an event of \"" + anim.name +
                                "\" has no name or no time within the animation");
                ev.name = e["name"].get<std::string>();
                anim.events.push_back(std::move(ev));
            }
            // Stable, so events at the same time keep the order in which they were written.
            std::stable_sort(anim.events.begin(), anim.events.end(),
                             [](const Event& x, const Event& y) { return x.time < y.time; });
        }
        data->animations_.push_back(std::move(anim));
    }
    return data;
}

// The pointer refers into animations_ and is good only while this SkeletonData lives.
const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& a : animations_)
        if (a.name == name) return &a;
    return nullptr;
}

}  // namespace engine
