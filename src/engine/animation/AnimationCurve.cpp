/*
 * Stores curve keys sorted by time and interpolates between them. The constructor, set_keys and
 * FromJson all insert through AddKey, which keeps times strictly increasing and free of NaN.
 * Evaluate relies on that order for its binary search and for segments of non-zero length.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

namespace {
bool EarlierKey(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}
}  // namespace

AnimationCurve::AnimationCurve(std::span<const Keyframe> keys) {
    set_keys(keys);
}

// The span must not view this curve's own keys, because they are cleared before it is read.
void AnimationCurve::set_keys(std::span<const Keyframe> keys) {
    keys_.clear();
    keys_.reserve(keys.size());
    for (const Keyframe& k : keys) AddKey(k);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // Written as a negation because every comparison with NaN is false.
    if (!(time > keys_.front().time)) return keys_.front().value;  // NaN too
    if (time >= keys_.back().time) return keys_.back().value;
    // The first key after `time`; there is one, and one before it.
    auto right = std::upper_bound(keys_.begin(), keys_.end(), Keyframe(time, 0.0f), EarlierKey);
    // A time exactly on a key picks the segment that starts there: with keys at 0, 1 and 2, time 1
    // gives right = 2 and s = 0.
    return Hermite(*(right - 1), *right, time);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // NaN compares false with everything and would break the order the searches depend on.
    if (std::isnan(key.time)) return -1;
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierKey);
    if (at != keys_.end() && at->time == key.time) return -1;
    at = keys_.insert(at, key);
    return static_cast<int>(at - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length())
        throw std::out_of_range("AnimationCurve.RemoveKey: no key at index " + std::to_string(index));
    keys_.erase(keys_.begin() + index);
}

AnimationCurve AnimationCurve::FromJson(const nlohmann::json& value) {
    if (!value.is_array()) throw std::invalid_argument("a curve is an array of keys");
    AnimationCurve curve;
    for (const nlohmann::json& k : value) {
        if (!k.is_array() || (k.size() != 2 && k.size() != 4))
            throw std::invalid_argument("a curve key is [time, value] or [time, value, in, out]");
        for (const nlohmann::json& n : k)
            if (!n.is_number()) throw std::invalid_argument("a curve key holds numbers");
        Keyframe key(k[0].get<float>(), k[1].get<float>());
        if (k.size() == 4) {
            key.inTangent = k[2].get<float>();
            key.outTangent = k[3].get<float>();
        }
        // The result is ignored, so a later key at a time already taken is dropped without an
        // error.
        curve.AddKey(key);
    }
    return curve;
}

std::shared_ptr<AnimationCurve> AnimationCurve::SharedFromJson(const nlohmann::json& value) {
    if (value.is_null()) return nullptr;
    return std::make_shared<AnimationCurve>(FromJson(value));
}

}  // namespace engine
