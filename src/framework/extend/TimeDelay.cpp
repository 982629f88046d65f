#include "framework/extend/TimeDelay.h"

#include "engine/time/Time.h"

namespace Ostrel::Framework {

bool TimeDelay::TimeInfo::update(float t) {
    left -= t;
    return left < 0.0f;
}

bool TimeDelay::TimeInfo::reset() {
    left = time;
    if (loop_num == -1) return true;
    if (loop_num > 0) {
        --loop_num;
        return true;
    }
    finished = true;
    return false;
}

int TimeDelay::delay_time_run(float time, std::function<void()> callback) {
    return delay_time_run_loop(time, std::move(callback), 1);
}

int TimeDelay::delay_time_run_loop(float time, std::function<void()> callback, int loop_num) {
    TimeInfo entry;
    entry.id = ++index;
    entry.left = entry.time = time;
    entry.loop_num = loop_num;
    entry.m_callback = std::move(callback);
    mList.push_back(std::move(entry));
    return index;
}

void TimeDelay::cancel_delay_run(int id) {
    if (id == -1) return;
    for (auto& e : mList)
        if (e.id == id) {
            e.finished = true;
            return;
        }
}

void TimeDelay::Clear() {
    mList.clear();
    index = 0;
}

void TimeDelay::Update() {
    if (mList.empty()) return;
    const float dt = engine::Time::deltaTime();
    // Entries added by a callback wait for the next frame; indexes a callback
    // removed (Clear) are skipped.
    for (std::size_t i = mList.size(); i-- > 0;) {
        if (i >= mList.size()) continue;
        if (mList[i].finished) continue;
        if (!mList[i].update(dt)) continue;
        if (!mList[i].reset()) continue;
        info = mList[i];
        if (info.m_callback) info.m_callback();
    }
    for (std::size_t i = mList.size(); i-- > 0;)
        if (mList[i].finished) mList.erase(mList.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace Ostrel::Framework
