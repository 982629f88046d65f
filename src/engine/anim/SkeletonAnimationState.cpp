/*
 * Plays animations on numbered tracks by adding each update's time to the current entry and
 * reporting what that step passed over. SetAnimation and AddAnimation build an entry with Make,
 * then start it through Begin or queue it; Update moves the tracks on through Advance and hands
 * over to the queued entries. Callbacks run in the middle of this and may change the tracks, so
 * entries are shared pointers and Advance asks Still after each callback.
 */
#include "engine/anim/SkeletonAnimationState.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Guard.h"

namespace engine {

namespace {
// A looping animation of a very short duration completes at most this often per update.
constexpr int kMaxLoopsPerUpdate = 1000;
constexpr const char* kCallbackContext = "SkeletonGraphic callback";
}  // namespace

std::shared_ptr<TrackEntry> SkeletonAnimationState::Make(int track, std::string_view name, bool loop,
                                                         float delay) {
    if (track < 0) {
        Debug::LogError("Animation track " + std::to_string(track) + " does not exist");
        return nullptr;
    }
    const SkeletonData::Animation* anim = data_ ? data_->FindAnimation(name) : nullptr;
    if (anim == nullptr) {
        Debug::LogError("Animation not found: " + std::string(name));
        return nullptr;
    }
    auto e = std::make_shared<TrackEntry>();
    e->trackIndex = track;
    e->animationName = anim->name;
    e->duration = anim->duration;
    e->loop = loop;
    e->delay = delay;
    e->animation_ = anim;
    return e;
}

// The cast needs a track of 0 or more, which Make has tested by then. Growing can move the
// elements, so a reference from here does not outlast the next growth.
SkeletonAnimationState::Track& SkeletonAnimationState::TrackAt(int track) {
    if (static_cast<std::size_t>(track) >= tracks_.size())
        tracks_.resize(static_cast<std::size_t>(track) + 1);
    return tracks_[static_cast<std::size_t>(track)];
}

void SkeletonAnimationState::Fire(const EntryCallback& callback, const TrackEntry& entry) {
    if (callback) RunGuarded([&] { callback(entry); }, kCallbackContext);
}

void SkeletonAnimationState::Begin(int track, std::shared_ptr<TrackEntry> entry) {
    TrackAt(track).current = entry;
    Fire(onStart, *entry);
}

const TrackEntry* SkeletonAnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    auto e = Make(track, name, loop, 0.0f);
    if (!e) return nullptr;
    // Emptied before Begin, so that what an onStart callback queues is kept.
    TrackAt(track).queue.clear();
    Begin(track, e);
    return e.get();
}

const TrackEntry* SkeletonAnimationState::AddAnimation(int track, std::string_view name, bool loop,
                                                       float delay) {
    auto e = Make(track, name, loop, delay);
    if (!e) return nullptr;
    Track& t = TrackAt(track);
    if (!t.current) {
        // The delay becomes a start below zero: 0.5 begins at -0.5, and Advance fires nothing
        // until the time reaches 0. onStart does not wait for it.
        if (delay > 0.0f) e->trackTime = -delay;
        Begin(track, e);
        return e.get();
    }
    const TrackEntry& last = t.queue.empty() ? *t.current : *t.queue.back();
    // Behind a loop completed 3 times, 3 is noted and the entry is due at the fourth completion.
    e->completionsAtQueue_ = last.completions;
    t.queue.push_back(e);
    return e.get();
}

void SkeletonAnimationState::ClearTracks() {
    tracks_.clear();
}

void SkeletonAnimationState::ClearTrack(int track) {
    if (track >= 0 && static_cast<std::size_t>(track) < tracks_.size())
        tracks_[static_cast<std::size_t>(track)] = {};
}

bool SkeletonAnimationState::Still(int track, const std::shared_ptr<TrackEntry>& entry) const {
    return static_cast<std::size_t>(track) < tracks_.size() &&
           tracks_[static_cast<std::size_t>(track)].current == entry;
}

bool SkeletonAnimationState::Advance(int track, const std::shared_ptr<TrackEntry>& e, float dt) {
    const float before = e->trackTime;
    const float now = before + dt;
    e->trackTime = now;
    if (now < 0.0f) return true;
    // The first step includes its own start, so an event at 0 fires; later steps exclude it, so a
    // time that ended one step is not reported again by the next.
    const bool first = !e->applied_;
    e->applied_ = true;
    const float duration = e->duration;
    const auto& events = e->animation_->events;
    // Events and completions of one pass over the animation, [passStart, passStart + duration].
    auto passed = [&](float t) { return (first ? t >= before : t > before) && t <= now; };
    auto firePass = [&](float passStart) {
        for (const auto& ev : events) {
            if (!passed(passStart + ev.time)) continue;
            if (onEvent) RunGuarded([&] { onEvent(*e, ev); }, kCallbackContext);
            if (!Still(track, e)) return false;
        }
        if (passed(passStart + duration) && (e->loop || e->completions == 0)) {
            ++e->completions;
            Fire(onComplete, *e);
            if (!Still(track, e)) return false;
        }
        return true;
    };
    if (!e->loop || duration <= 0.0f) {
        if (!firePass(0.0f)) return false;
        if (e->loop && duration <= 0.0f && !first) {  // a looping empty animation completes once per update
            ++e->completions;
            Fire(onComplete, *e);
            if (!Still(track, e)) return false;
        }
        return true;
    }
    // With a duration of 2, a step from 3.5 to 4.5 starts in pass 1, which completes at 4, and
    // goes on to pass 2, whose event at 0.3 falls at 4.3; pass 3 would start at 6 and ends the
    // loop.
    const float startPass = std::floor(std::fmax(before, 0.0f) / duration);
    for (int i = 0; i < kMaxLoopsPerUpdate; ++i) {
        const float passStart = (startPass + static_cast<float>(i)) * duration;
        if (passStart > now) break;
        if (!firePass(passStart)) return false;
    }
    return true;
}

void SkeletonAnimationState::Update(float deltaTime) {
    if (!(deltaTime >= 0.0f)) return;  // NaN or negative: time does not run backwards
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        const int track = static_cast<int>(i);
        // This copy keeps the entry alive when a callback clears or replaces it.
        std::shared_ptr<TrackEntry> e = tracks_[i].current;
        if (!e) continue;
        if (!Advance(track, e, deltaTime)) continue;
        // Hand over to the next queued entry once its moment has come.
        Track& t = tracks_[i];
        if (t.queue.empty()) continue;
        const std::shared_ptr<TrackEntry> next = t.queue.front();
        // A positive delay counts from the start of the current entry, and trackTime does not
        // wrap: 3 on a loop of 2 comes due in its second pass. The last test lets an entry follow
        // an animation that had already ended when it was queued.
        const bool due = next->delay > 0.0f
                             ? e->trackTime >= next->delay
                             : e->completions > next->completionsAtQueue_ || (!e->loop && e->completions > 0);
        if (!due) continue;
        // Removed before Begin, whose onStart may alter this queue.
        t.queue.pop_front();
        Begin(track, next);
    }
}

const TrackEntry* SkeletonAnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<std::size_t>(track)].current.get();
}

std::vector<TrackEntry> SkeletonAnimationState::Queue(int track) const {
    std::vector<TrackEntry> out;
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return out;
    for (const auto& e : tracks_[static_cast<std::size_t>(track)].queue) out.push_back(*e);
    return out;
}

}  // namespace engine
