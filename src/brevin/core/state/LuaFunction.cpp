/*
 * Carries values and calls between C++ and Lua. Invoke pushes the traceback handler, the function
 * and its arguments, runs them in protected mode and copies the results into Value objects; a
 * failure goes through PopError and leaves as a LuaError. Strings are copied and tables, functions
 * and userdata become references, so results outlive the stack slots they came from.
 */
#include "brevin/core/state/LuaFunction.h"

#include <cstring>
#include <string>

namespace brevin {

namespace detail {

int TracebackHandler(lua_State* L) {
    const char* msg = lua_tostring(L, 1);
    if (msg == nullptr) {
        if (luaL_callmeta(L, 1, "__tostring") && lua_isstring(L, -1))
            msg = lua_tostring(L, -1);
        else
            msg = lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
    }
    // An error raised again with the traceback of where it began keeps that one.
    if (std::strstr(msg, "\nstack traceback:") != nullptr) {
        // Without this check, an error passing through nested protected calls would gain another
        // traceback at each level.
        lua_pushstring(L, msg);
        return 1;
    }
    // Level 1 leaves the handler itself out of the traceback.
    luaL_traceback(L, L, msg, 1);
    return 1;
}

LuaError PopError(lua_State* L, int base) {
    size_t n = 0;
    const char* s = lua_tolstring(L, -1, &n);
    std::string text = s != nullptr ? std::string(s, n) : std::string("unknown Lua error");
    // Comes after the copy into text, because s points into a Lua string that may be collected
    // once it is off the stack.
    lua_settop(L, base);
    return LuaError::FromHandlerText(std::move(text));
}

void ThrowNotCallable(const StateCore* core) {
    // Tells a wrong-thread call on an open state apart from the other causes, which share the
    // message below.
    if (core != nullptr && core->IsOpen() && !core->OnMainThread())
        throw LuaError("Lua can only be entered from the main thread");
    throw LuaError("attempt to call a released Lua function");
}

void ThrowBadResult(const ArgError& e, int resultBase) {
    // Turns a stack slot into a result number: slot 7 with resultBase 5 is result #2.
    throw LuaError("bad result #" + std::to_string(e.index() - resultBase) + " of a Lua function (" +
                   e.what() + ")");
}

}  // namespace detail

const std::string& Value::AsString() const {
    // The return type is a reference, so a value of another type needs a lasting empty string to
    // refer to.
    static const std::string kEmpty;
    return IsString() ? std::get<std::string>(v_) : kEmpty;
}

const LuaRef& Value::AsRef() const {
    static const LuaRef kNone;
    return IsRef() ? std::get<LuaRef>(v_) : kNone;
}

void Value::Push(lua_State* L) const {
    // The case numbers are positions in the variant's type list, so reordering that list means
    // changing them here; 0, the empty state, falls to default and pushes nil.
    switch (v_.index()) {
        case 1:
            lua_pushboolean(L, std::get<bool>(v_) ? 1 : 0);
            break;
        case 2:
            lua_pushnumber(L, std::get<double>(v_));
            break;
        case 3: {
            const auto& s = std::get<std::string>(v_);
            lua_pushlstring(L, s.data(), s.size());
            break;
        }
        case 4:
            std::get<LuaRef>(v_).Push(L);
            break;
        default:
            lua_pushnil(L);
            break;
    }
}

Value Value::FromStack(lua_State* L, int idx) {
    switch (lua_type(L, idx)) {
        case LUA_TBOOLEAN:
            return Value(lua_toboolean(L, idx) != 0);
        case LUA_TNUMBER:
            return Value(static_cast<double>(lua_tonumber(L, idx)));
        case LUA_TSTRING: {
            size_t n = 0;
            // Reached only for real strings, so lua_tolstring does not convert a number in place
            // here; the length keeps embedded zeros.
            const char* s = lua_tolstring(L, idx, &n);
            return Value(std::string(s, n));
        }
        case LUA_TNONE:
        case LUA_TNIL:
            return Value();
        default:
            return Value(LuaRef::FromStack(L, idx));
    }
}

namespace {
// A table with no metatable whose keys are exactly 1..n.
bool IsPlainSequence(lua_State* L, int idx) {
    // idx must be absolute, since keys are pushed above it while it is still in use. A metatable
    // found here has been pushed and must be popped again.
    if (!lua_istable(L, idx) || lua_getmetatable(L, idx) != 0) {
        if (lua_istable(L, idx)) lua_pop(L, 1);
        return false;
    }
    std::size_t n = lua_objlen(L, idx);
    std::size_t keys = 0;
    lua_pushnil(L);
    while (lua_next(L, idx) != 0) {
        // Drops the value but leaves the key, which lua_next needs to continue.
        lua_pop(L, 1);
        // Stops at the first surplus key: {10, 20, x = 1} has length 2, so the third key ends the
        // scan, and the key still on the stack is popped.
        if (++keys > n) {
            lua_pop(L, 1);
            return false;
        }
    }
    return keys == n;
}
}  // namespace

ParamArray::ParamArray(lua_State* L, int first, int count) {
    // Only a lone argument is unpacked: f({1, 2}) gives two values, while f({1, 2}, 3) gives a
    // table reference and 3.
    if (count == 1 && IsPlainSequence(L, first)) {
        std::size_t n = lua_objlen(L, first);
        values.reserve(n);
        for (std::size_t i = 1; i <= n; ++i) {
            lua_rawgeti(L, first, static_cast<int>(i));
            values.push_back(Value::FromStack(L, -1));
            lua_pop(L, 1);
        }
        return;
    }
    values.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) values.push_back(Value::FromStack(L, first + i));
}

LuaFunction LuaFunction::FromStack(lua_State* L, int idx) {
    LuaFunction f;
    if (!lua_isfunction(L, idx)) return f;
    static_cast<LuaRef&>(f) = LuaRef::FromStack(L, idx);
    return f;
}

std::vector<Value> LuaFunction::Invoke(const std::vector<Value>& args) const {
    lua_State* L = MainState();
    if (L == nullptr || !IsValid()) detail::ThrowNotCallable(cell_ ? cell_->core.get() : nullptr);
    const CallDepth depth;
    int base = lua_gettop(L);
    // Restores the height on return and on every throw below, clearing the handler and results.
    detail::StackGuard guard{L, base};
    if (!lua_checkstack(L, static_cast<int>(args.size()) + 4)) throw LuaError("Lua stack overflow");
    // The handler sits at base + 1 and the function at base + 2, where the results later begin.
    // With base 3 and two results, they fill slots 5 and 6, and top - base - 1 = 2.
    lua_rawgeti(L, LUA_REGISTRYINDEX, cell_->core->handlerRef());
    Push(L);
    for (const auto& a : args) a.Push(L);
    if (lua_pcall(L, static_cast<int>(args.size()), LUA_MULTRET, base + 1) != 0)
        throw detail::PopError(L, base);
    std::vector<Value> out;
    int top = lua_gettop(L);
    out.reserve(static_cast<std::size_t>(top - base - 1));
    for (int i = base + 2; i <= top; ++i) out.push_back(Value::FromStack(L, i));
    return out;
}

}  // namespace brevin
