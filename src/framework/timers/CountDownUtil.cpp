/*
 * Keeps one shared table of seconds by key, lowered by a timer tick on a worker thread.
 * Registering a key starts the timer if it is idle, and M_onTimer removes ended keys and stops it
 * once the table is empty. The running flag, the table and the key counter change only under
 * lock_obj.
 */
#include "framework/timers/CountDownUtil.h"

#include <utility>
#include <vector>

namespace Ostrel::Framework {

CountDownUtil::CountDownUtil() {
    timer.SetElapsed([this] { M_onTimer(); });
}

CountDownUtil& CountDownUtil::countdown() {
    static CountDownUtil* table = new CountDownUtil();  // never destroyed: its thread may still wait
    return *table;
}

int CountDownUtil::M_put(int _value) {
    CountDownUtil& c = countdown();
    // M_register locks the same mutex again on this thread, which works only because it is
    // recursive.
    std::lock_guard lock(c.lock_obj);
    const int k = key++;
    M_register(k, _value);
    return k;
}

int CountDownUtil::M_get(int _key) {
    return M_getValue(_key);
}

void CountDownUtil::M_replace(int _key, int _value) {
    CountDownUtil& c = countdown();
    std::lock_guard lock(c.lock_obj);
    c.countdown_dict[_key] = _value;
}

void CountDownUtil::M_remove(int _key) {
    M_unregister(_key);
}

void CountDownUtil::M_register(int _key, int _countdown) {
    CountDownUtil& c = countdown();
    std::lock_guard lock(c.lock_obj);
    c.countdown_dict[_key] = _countdown;
    // A key added while the timer runs joins the current period, so its first step can come in
    // less than a second.
    if (!c.running) {
        c.running = true;
        c.timer.Start();
    }
}

void CountDownUtil::M_unregister(int _key) {
    CountDownUtil& c = countdown();
    std::lock_guard lock(c.lock_obj);
    c.countdown_dict.erase(_key);
}

int CountDownUtil::M_getValue(int _key) {
    CountDownUtil& c = countdown();
    std::lock_guard lock(c.lock_obj);
    auto it = c.countdown_dict.find(_key);
    return it == c.countdown_dict.end() ? 0 : it->second;
}

void CountDownUtil::M_onTimer() {
    std::lock_guard lock(lock_obj);
    // Lowered values are gathered first and written back after the walk.
    std::vector<std::pair<int, int>> lowered;
    std::vector<int> ended;
    for (const auto& [k, seconds] : countdown_dict) {
        // A value of 3 becomes 2, then 1, and is erased at the third tick; a value registered as 0
        // or less is erased at the next tick.
        if (seconds <= 1)  // 0 or less once lowered; compared unlowered so that INT_MIN cannot wrap
            ended.push_back(k);
        else
            lowered.emplace_back(k, seconds - 1);
    }
    for (const auto& [k, seconds] : lowered) countdown_dict[k] = seconds;
    for (int k : ended) countdown_dict.erase(k);
    if (countdown_dict.empty()) {
        running = false;
        timer.Stop();
    }
}

}  // namespace Ostrel::Framework
