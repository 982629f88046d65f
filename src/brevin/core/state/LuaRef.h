#pragma once
// A reference from native code to a Lua value: a registry reference pinned to
// the main state of its Lua state. Copies share one registry slot. Dropping the
// last copy (on any thread, also after the state closed) queues the slot; the
// state releases queued slots in its release step (the late-frame step) and
// before it closes.

#include <memory>

#include "brevin/core/state/Lua.h"
#include "brevin/core/state/StateCore.h"

namespace brevin {

class LuaRef {
public:
    LuaRef() = default;

    // References the value at idx (nil gives an empty reference).
    static LuaRef FromStack(lua_State* L, int idx);

    // True while the value is referenced and its state is open.
    bool IsValid() const { return cell_ != nullptr && cell_->core->IsOpen(); }
    explicit operator bool() const { return IsValid(); }
    // Drops this copy now (the slot is released in the next release step).
    void Release() { cell_.reset(); }

    // Pushes the value (nil when invalid) onto L, which must belong to the same state.
    void Push(lua_State* L) const;
    // LUA_TNONE when invalid.
    int Type() const;
    // The main state while valid and on the main thread, else null.
    lua_State* MainState() const { return cell_ != nullptr ? cell_->core->MainState() : nullptr; }
    // Whether both refer to the same Lua value (raw equality).
    bool RawEquals(const LuaRef& other) const;

protected:
    struct Cell {
        Cell(StateCorePtr c, int r) : core(std::move(c)), ref(r) {}
        ~Cell() { core->Drop(ref); }
        Cell(const Cell&) = delete;
        Cell& operator=(const Cell&) = delete;
        StateCorePtr core;
        int ref;
    };
    std::shared_ptr<Cell> cell_;
};

namespace detail {
// The shared core of the state L belongs to (null for a state we did not make).
StateCorePtr CoreOf(lua_State* L);
}  // namespace detail

}  // namespace brevin
