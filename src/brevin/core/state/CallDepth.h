#pragma once
// Counts how deep native code has called back into Lua on this thread. Every native path that
// calls a Lua function holds a CallDepth for the length of the call; past kLimit nested calls
// the next one is refused with the Lua error "stack overflow", as deep pure-Lua recursion is, so
// that recursion through native bridges ends in a catchable error instead of exhausting the C
// stack.

#include "brevin/core/state/LuaError.h"

namespace brevin {

class CallDepth {
public:
    // Each nesting costs a few kilobytes of C stack (more under sanitizers); 200 stays far below
    // the main thread's stack.
    static constexpr int kLimit = 200;

    CallDepth() {
        if (depth_ >= kLimit) throw LuaError("stack overflow");
        ++depth_;
    }
    ~CallDepth() { --depth_; }
    CallDepth(const CallDepth&) = delete;
    CallDepth& operator=(const CallDepth&) = delete;

    static int Current() { return depth_; }

private:
    static inline thread_local int depth_ = 0;
};

}  // namespace brevin
