/*
 * Counts live registry references and queues dropped ones until the main thread frees them.
 */
#include "brevin/core/state/StateCore.h"

namespace brevin {

std::uint64_t StateCore::NextThreadSerial() {
    static std::atomic<std::uint64_t> next{0};
    // Serials start at 1, which leaves 0 to mean that a thread has none yet.
    return ++next;
}

int StateCore::Ref(lua_State* L) {
    int ref = luaL_ref(L, LUA_REGISTRYINDEX);
    if (ref != LUA_REFNIL && ref != LUA_NOREF) live_.fetch_add(1);
    return ref;
}

void StateCore::Drop(int ref) {
    if (ref == LUA_REFNIL || ref == LUA_NOREF) return;
    std::lock_guard<std::mutex> lock(mutex_);
    // Checked under the lock that MarkClosed also takes, so nothing is queued after the close.
    if (L_.load() == nullptr) return;
    dropped_.push_back(ref);
}

int StateCore::ReleaseDropped() {
    lua_State* L = MainState();
    if (L == nullptr) return 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Swapping keeps the lock short: other threads can go on dropping while the slots are
        // freed.
        releasing_.swap(dropped_);
    }
    int n = static_cast<int>(releasing_.size());
    for (int ref : releasing_) luaL_unref(L, LUA_REGISTRYINDEX, ref);
    releasing_.clear();
    live_.fetch_sub(n);
    return n;
}

void StateCore::MarkClosed() {
    std::lock_guard<std::mutex> lock(mutex_);
    L_.store(nullptr);
    dropped_.clear();
}

std::size_t StateCore::PendingDrops() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return dropped_.size();
}

}  // namespace brevin
