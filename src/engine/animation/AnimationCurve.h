#pragma once
// A curve of keys kept in time order. Between two keys the value follows the
// cubic Hermite spline of their values and tangents (the left key's
// outTangent, the right key's inTangent, both in value per unit of time);
// before the first key and after the last the curve holds the end key's value.
// An infinite tangent on either side of a segment makes it a step: the left
// key's value holds until the right key. No keys evaluate to 0, one key to its
// value everywhere; a NaN time gives the first key's value.
//
// Evaluate allocates nothing and walks the keys by binary search, so a curve
// read every physics step costs a few comparisons.
//
// Templates write a curve as an array of keys, each [time, value] (flat
// tangents) or [time, value, inTangent, outTangent] (FromJson).

#include <memory>
#include <span>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/Keyframe.h"

namespace engine {

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; of several keys at one time the first is kept.
    explicit AnimationCurve(std::span<const Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys)
        : AnimationCurve(std::span<const Keyframe>(keys.begin(), keys.size())) {}

    float Evaluate(float time) const;

    // Inserts a key in time order and gives its index; a key at a time that
    // already has one is refused with -1. AddKey(time, value) adds flat tangents.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    // Removes the key at index; an index outside the keys is std::out_of_range.
    void RemoveKey(int index);

    const std::vector<Keyframe>& keys() const { return keys_; }
    void set_keys(std::span<const Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }

    // The template form above; anything else is std::invalid_argument.
    static AnimationCurve FromJson(const nlohmann::json& value);
    // The form of an optional curve field: null gives no curve.
    static std::shared_ptr<AnimationCurve> SharedFromJson(const nlohmann::json& value);

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
