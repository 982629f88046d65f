#pragma once
// A Lua function kept by native code. Called through one protected call with a
// traceback handler; a Lua error comes back as a LuaError carrying the message
// and the traceback. Calling a released function (or one whose state closed) is
// an error. MakeDelegate turns one into a native callback.

#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "brevin/core/binder/Stack.h"
#include "brevin/core/state/CallDepth.h"
#include "brevin/core/state/LuaError.h"
#include "brevin/core/state/LuaRef.h"

namespace brevin {

// A Lua value held by native code: nil, boolean, number, string, or a reference
// (tables, functions, userdata). The form of the by-name call's arguments and results.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : v_(b) {}
    Value(double d) : v_(d) {}
    Value(int i) : v_(static_cast<double>(i)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(LuaRef r) : v_(std::move(r)) {}

    bool IsNil() const { return std::holds_alternative<std::monostate>(v_); }
    bool IsBool() const { return std::holds_alternative<bool>(v_); }
    bool IsNumber() const { return std::holds_alternative<double>(v_); }
    bool IsString() const { return std::holds_alternative<std::string>(v_); }
    bool IsRef() const { return std::holds_alternative<LuaRef>(v_); }
    bool AsBool() const { return IsBool() ? std::get<bool>(v_) : !IsNil(); }
    double AsNumber() const { return IsNumber() ? std::get<double>(v_) : 0.0; }
    const std::string& AsString() const;
    const LuaRef& AsRef() const;

    void Push(lua_State* L) const;
    static Value FromStack(lua_State* L, int idx);
    // Any convertible native value (a bound object, a value type, a vector...).
    template <class T>
    static Value Of(lua_State* L, const T& v);

private:
    std::variant<std::monostate, bool, double, std::string, LuaRef> v_;
};

namespace detail {
// Message handler: the error text with a Lua traceback appended.
int TracebackHandler(lua_State* L);
// Pops the handler's text above base and makes the error.
LuaError PopError(lua_State* L, int base);
// Why a function cannot be called now: released, state closed, or another thread.
[[noreturn]] void ThrowNotCallable(const StateCore* core);
// A result of the wrong type: a LuaError naming the result (first = 1), not a
// stack slot. resultBase is the slot just below the first result.
[[noreturn]] void ThrowBadResult(const ArgError& e, int resultBase);

// Puts the stack back to a height when a conversion throws.
struct StackGuard {
    lua_State* L;
    int top;
    ~StackGuard() { lua_settop(L, top); }
};

// A result must own its value: the Lua value it came from is popped before
// the call returns.
template <class R>
inline constexpr bool kOwnsResult =
    !std::is_same_v<std::decay_t<R>, std::string_view> && !std::is_same_v<std::decay_t<R>, const char*> &&
    !std::is_reference_v<R> && !std::is_same_v<std::decay_t<R>, VarArgs>;

template <class R>
struct Results {
    static_assert(kOwnsResult<R>, "a Lua call's result cannot be a view of a popped value (use std::string)");
    static constexpr int kCount = 1;
    static R Take(lua_State* L, int first) { return Stack<std::decay_t<R>>::Get(L, first); }
};
template <>
struct Results<void> {
    static constexpr int kCount = 0;
    static void Take(lua_State*, int) {}
};
template <class... R>
struct Results<std::tuple<R...>> {
    static_assert((kOwnsResult<R> && ...), "a Lua call's result cannot be a view of a popped value");
    static constexpr int kCount = sizeof...(R);
    static std::tuple<R...> Take(lua_State* L, int first) {
        return TakeAll(L, first, std::index_sequence_for<R...>());
    }
    template <std::size_t... I>
    static std::tuple<R...> TakeAll(lua_State* L, int first, std::index_sequence<I...>) {
        return std::tuple<R...>(Stack<std::decay_t<R>>::Get(L, first + static_cast<int>(I))...);
    }
};
}  // namespace detail

class LuaFunction : public LuaRef {
public:
    LuaFunction() = default;
    // References the function at idx; nil or a non-function gives an invalid one.
    static LuaFunction FromStack(lua_State* L, int idx);

    // Calls with the arguments; R is void, one type, or a std::tuple of types.
    template <class R = void, class... A>
    R Call(const A&... args) const {
        // One test: the main state is only given out while open, on its thread.
        const Cell* cell = cell_.get();
        lua_State* L = cell != nullptr ? cell->core->MainState() : nullptr;
        if (L == nullptr) [[unlikely]]
            detail::ThrowNotCallable(cell != nullptr ? cell->core.get() : nullptr);
        const CallDepth depth;
        int base = lua_gettop(L);
        detail::StackGuard guard{L, base};
        // The first LUA_MINSTACK slots are always there (a C function gets them above its
        // arguments, the main stack never shrinks below them): only a fuller stack is checked.
        constexpr int kSlots = static_cast<int>(sizeof...(A)) + 4;
        if (base + kSlots > LUA_MINSTACK && !lua_checkstack(L, kSlots)) [[unlikely]]
            throw LuaError("Lua stack overflow");
        lua_rawgeti(L, LUA_REGISTRYINDEX, cell->core->handlerRef());
        lua_rawgeti(L, LUA_REGISTRYINDEX, cell->ref);
        (Stack<std::decay_t<A>>::Push(L, args), ...);
        constexpr int kResults = detail::Results<R>::kCount;
        if (lua_pcall(L, static_cast<int>(sizeof...(A)), kResults, base + 1) != 0)
            throw detail::PopError(L, base);
        if constexpr (!std::is_void_v<R>) {
            try {
                return detail::Results<R>::Take(L, base + 2);
            } catch (const ArgError& e) {
                detail::ThrowBadResult(e, base + 1);
            }
        }
    }

    // Calls with dynamic values and returns every result.
    std::vector<Value> Invoke(const std::vector<Value>& args) const;
};

// The delegate factory: a native callback that calls the Lua function. A Lua
// error inside reaches the caller of the callback as a LuaError.
template <class Sig>
struct Delegate;
template <class R, class... A>
struct Delegate<R(A...)> {
    static std::function<R(A...)> Make(LuaFunction f) {
        if (!f.IsValid()) return {};
        return [f = std::move(f)](A... args) -> R { return f.template Call<R>(args...); };
    }
};
template <class Sig>
std::function<Sig> MakeDelegate(LuaFunction f) {
    return Delegate<Sig>::Make(std::move(f));
}

template <>
struct Stack<LuaRef> {
    static constexpr bool kIsValue = true;
    static LuaRef Get(lua_State* L, int idx) { return LuaRef::FromStack(L, idx); }
    static bool Is(lua_State*, int) { return true; }
    static void Push(lua_State* L, const LuaRef& r) { r.Push(L); }
};

template <>
struct Stack<LuaFunction> {
    static constexpr bool kIsValue = true;
    static LuaFunction Get(lua_State* L, int idx) {
        if (!lua_isnoneornil(L, idx) && !lua_isfunction(L, idx))
            throw ArgError::TypeMismatch(L, idx, "function");
        return LuaFunction::FromStack(L, idx);
    }
    static bool Is(lua_State* L, int idx) { return lua_isfunction(L, idx) || lua_isnil(L, idx); }
    static void Push(lua_State* L, const LuaFunction& f) { f.Push(L); }
};

template <>
struct Stack<Value> {
    static constexpr bool kIsValue = true;
    static Value Get(lua_State* L, int idx) { return Value::FromStack(L, idx); }
    static bool Is(lua_State*, int) { return true; }
    static void Push(lua_State* L, const Value& v) { v.Push(L); }
};

// A C# `params object[]` parameter: the remaining arguments (none or more) as
// values. A lone plain table holding a sequence (no metatable) is the array
// itself, as C# takes a lone object[] for such a parameter.
struct ParamArray {
    static constexpr bool kRestParameter = true;
    std::vector<Value> values;
    ParamArray() = default;
    ParamArray(lua_State* L, int first, int count);
};

template <class T>
Value Value::Of(lua_State* L, const T& v) {
    detail::StackGuard guard{L, lua_gettop(L)};
    Stack<T>::Push(L, v);
    return FromStack(L, -1);
}

template <class R, class... A>
struct Stack<std::function<R(A...)>> {
    static constexpr bool kIsValue = true;
    static std::function<R(A...)> Get(lua_State* L, int idx) {
        return Delegate<R(A...)>::Make(Stack<LuaFunction>::Get(L, idx));
    }
    static bool Is(lua_State* L, int idx) { return Stack<LuaFunction>::Is(L, idx); }
};

}  // namespace brevin
