#pragma once
// The tracks of a skeletal animation, advanced on time given by the caller
// (the graphic passes game time). Each track plays one animation at a time:
//
// - SetAnimation(track, name, loop) starts `name` on the track at once and
//   empties the track's queue.
// - AddAnimation(track, name, loop, delay) queues `name` after what the track
//   plays: with delay <= 0 it starts when the current animation next
//   completes (its end, or the end of its current loop), with delay > 0 once
//   the current one has played `delay` seconds. On an empty track it starts
//   at once (after `delay` seconds when positive).
// - ClearTracks / ClearTrack stop everything / one track (no callbacks).
//
// Callbacks (each run inside the engine's guard, "SkeletonGraphic callback"):
// `onStart` when an entry becomes current, `onEvent` for each event whose
// time is passed (an event at 0 fires on the first update), `onComplete` each
// time an entry reaches its end (a looping one at the end of every loop; a
// non-looping one once, and it then holds its last pose until replaced).
// A callback may change the tracks; the update of that track then stops.
//
// An unknown name is an error line ("Animation not found: <name>") and
// changes nothing. Main thread only.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace engine {

struct TrackEntry {
    int trackIndex = 0;
    std::string animationName;
    float duration = 0.0f;
    bool loop = false;
    float delay = 0.0f;
    // Seconds played (negative while a positive delay of an empty track runs).
    float trackTime = 0.0f;
    int completions = 0;

private:
    friend class SkeletonAnimationState;
    const SkeletonData::Animation* animation_ = nullptr;
    int completionsAtQueue_ = 0;  // the previous entry's completions when this one was queued
    bool applied_ = false;
};

class SkeletonAnimationState {
public:
    using EntryCallback = std::function<void(const TrackEntry&)>;
    using EventCallback = std::function<void(const TrackEntry&, const SkeletonData::Event&)>;

    void set_data(SkeletonDataPtr data) { data_ = std::move(data); }
    const SkeletonDataPtr& data() const { return data_; }

    // The started entry, or null (unknown name, no data, negative track).
    const TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    const TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay = 0.0f);
    void ClearTracks();
    void ClearTrack(int track);

    void Update(float deltaTime);

    // What a track plays now, or null; what waits after it, in order.
    const TrackEntry* GetCurrent(int track) const;
    std::vector<TrackEntry> Queue(int track) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    EntryCallback onStart;
    EntryCallback onComplete;
    EventCallback onEvent;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };
    std::shared_ptr<TrackEntry> Make(int track, std::string_view name, bool loop, float delay);
    Track& TrackAt(int track);
    void Begin(int track, std::shared_ptr<TrackEntry> entry);
    // False when a callback replaced or cleared the entry.
    bool Advance(int track, const std::shared_ptr<TrackEntry>& entry, float deltaTime);
    bool Still(int track, const std::shared_ptr<TrackEntry>& entry) const;
    void Fire(const EntryCallback& callback, const TrackEntry& entry);

    SkeletonDataPtr data_;
    std::vector<Track> tracks_;
};

}  // namespace engine
