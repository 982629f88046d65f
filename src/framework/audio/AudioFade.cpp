#include "framework/audio/AudioFade.h"

#include <algorithm>
#include <utility>

#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Ostrel::Framework {

namespace {
float OutQuad(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
}
}  // namespace

void AudioFade::Run(engine::GameObject& go, engine::AudioSource& source, float from, float to, float duration,
                    std::function<void()> onComplete) {
    AudioFade* fade = go.GetComponent<AudioFade>();
    if (fade == nullptr) fade = go.AddComponent<AudioFade>();
    if (fade == nullptr) return;  // the object is going
    fade->source_ = &source;
    fade->from_ = from;
    fade->to_ = to;
    fade->duration_ = duration;
    fade->elapsed_ = 0.0f;
    fade->onComplete_ = std::move(onComplete);
    fade->running_ = true;
    go.transform()->set_position(engine::Vector3(from, 0.0f, 0.0f));
    source.set_volume(from);
}

void AudioFade::Update() {
    if (!running_) return;
    engine::AudioSource* source = source_.Get();
    if (source == nullptr) {
        running_ = false;
        onComplete_ = nullptr;
        return;
    }
    elapsed_ += engine::Time::deltaTime();
    const float t = duration_ > 0.0f ? std::min(1.0f, elapsed_ / duration_) : 1.0f;
    const float x = from_ + (to_ - from_) * OutQuad(t);
    engine::Transform* tr = transform();
    engine::Vector3 p = tr->position();
    p.x = x;
    tr->set_position(p);
    source->set_volume(x);
    if (t < 1.0f) return;
    running_ = false;
    std::function<void()> done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (done) done();  // may destroy this object: nothing touches the fade after it
}

}  // namespace Ostrel::Framework
