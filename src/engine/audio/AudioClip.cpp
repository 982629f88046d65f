/*
 * Builds clips behind shared pointers, with the length made finite and non-negative before it is
 * stored.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float length) {
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = std::move(name);
    clip->length_ = std::isfinite(length) && length > 0.0f ? length : 0.0f;
    return clip;
}

}  // namespace engine
