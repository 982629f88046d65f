#pragma once
// The description of a skeleton's animations, as a skeletal-animation graphic
// plays them: names, durations in seconds and named events at times. Nothing
// about bones or drawing: the stand-in plays time lines only.
//
//     {"animations": [{"name": "1", "duration": 0.5,
//                      "events": [{"name": "hit", "time": 0.25}]},
//                     {"name": "2", "duration": 1}]}
//
// Names are unique; durations and event times are finite and not negative
// (an event time is at most the duration); events are kept in time order.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class SkeletonData {
public:
    struct Event {
        std::string name;
        float time = 0.0f;
    };
    struct Animation {
        std::string name;
        float duration = 0.0f;
        std::vector<Event> events;
    };

    // Null with the reason in `error` for a damaged description.
    static std::shared_ptr<const SkeletonData> Parse(std::string_view json, std::string* error);
    static std::shared_ptr<const SkeletonData> FromJson(const nlohmann::json& description,
                                                        std::string* error);

    // The animation of that name, or null.
    const Animation* FindAnimation(std::string_view name) const;
    const std::vector<Animation>& animations() const { return animations_; }

private:
    std::vector<Animation> animations_;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

}  // namespace engine
