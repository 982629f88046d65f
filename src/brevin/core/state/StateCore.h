#pragma once
// What references to Lua values share with their state: the main lua_State
// (null once the state closed), the main thread, and the queue of registry
// references dropped since the last release step. It outlives the State, so a
// reference dropped after the close (or from another thread) is always safe.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "brevin/core/state/Lua.h"

namespace brevin {

class StateCore {
public:
    explicit StateCore(lua_State* L) : L_(L), mainThread_(ThreadSerial()) {}

    // The main state while open and entered from the main thread, else null.
    lua_State* MainState() const {
        return ThreadSerial() == mainThread_ ? L_.load(std::memory_order_acquire) : nullptr;
    }
    bool IsOpen() const { return L_.load(std::memory_order_acquire) != nullptr; }
    bool OnMainThread() const { return ThreadSerial() == mainThread_; }

    // Takes a value off the top of the stack into the registry.
    int Ref(lua_State* L);
    // Queues a reference for the next release step; any thread, any time.
    void Drop(int ref);
    // Releases every queued reference (main thread). Returns how many.
    int ReleaseDropped();
    // Closes: later drops are ignored (lua_close frees the registry).
    void MarkClosed();

    int LiveReferences() const { return live_.load(); }

    // The traceback message handler, kept in the registry so calls need not
    // make a new closure each time.
    int handlerRef() const { return handlerRef_; }
    void set_handlerRef(int ref) { handlerRef_ = ref; }
    std::size_t PendingDrops() const;

private:
    // A number of the calling thread, never given to another thread (unlike thread ids, which
    // the system may reuse once a thread ends); a thread-local read, cheaper than asking for the id.
    static std::uint64_t ThreadSerial() {
        static thread_local std::uint64_t serial = 0;
        if (serial == 0) [[unlikely]]
            serial = NextThreadSerial();
        return serial;
    }
    static std::uint64_t NextThreadSerial();

    std::atomic<lua_State*> L_;
    std::uint64_t mainThread_;
    mutable std::mutex mutex_;
    std::vector<int> dropped_;
    std::vector<int> releasing_;
    std::atomic<int> live_{0};
    int handlerRef_ = LUA_NOREF;
};

using StateCorePtr = std::shared_ptr<StateCore>;

}  // namespace brevin
