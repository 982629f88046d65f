#pragma once
// Bound functions: every method, constructor, property accessor and static of a
// bound class is one C closure over a Function record (its overloads). The
// dispatcher picks an overload by argument count (and, only when two share a
// count, by argument types), converts arguments straight from the stack, calls,
// and pushes the results. C++ exceptions are caught inside and raised as Lua
// errors only after every C++ frame of the call has unwound.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "brevin/core/Lua.h"
#include "brevin/core/Stack.h"

namespace brevin {
namespace detail {

template <class... A>
struct TypeList {};

// The call shape of a callable: result and parameters, with the object as the
// first parameter of a member function.
template <class F, class = void>
struct Signature;
template <class R, class... A>
struct Signature<R (*)(A...)> {
    using Ret = R;
    using Args = TypeList<A...>;
};
template <class R, class... A>
struct Signature<R (*)(A...) noexcept> : Signature<R (*)(A...)> {};
template <class R, class C, class... A>
struct Signature<R (C::*)(A...)> {
    using Ret = R;
    using Args = TypeList<C&, A...>;
};
template <class R, class C, class... A>
struct Signature<R (C::*)(A...) const> {
    using Ret = R;
    using Args = TypeList<const C&, A...>;
};
template <class R, class C, class... A>
struct Signature<R (C::*)(A...) noexcept> : Signature<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct Signature<R (C::*)(A...) const noexcept> : Signature<R (C::*)(A...) const> {};
template <class Op>
struct OperatorSignature;
template <class R, class Lambda, class... A>
struct OperatorSignature<R (Lambda::*)(A...) const> {
    using Ret = R;
    using Args = TypeList<A...>;
};
template <class R, class Lambda, class... A>
struct OperatorSignature<R (Lambda::*)(A...)> : OperatorSignature<R (Lambda::*)(A...) const> {};
template <class R, class Lambda, class... A>
struct OperatorSignature<R (Lambda::*)(A...) const noexcept> : OperatorSignature<R (Lambda::*)(A...) const> {
};
template <class F>
struct Signature<F, std::void_t<decltype(&F::operator())>> : OperatorSignature<decltype(&F::operator())> {};

// How a parameter is fed from Lua.
enum class ParamKind { Normal, Out, State, Rest };

template <class A>
constexpr ParamKind KindOf() {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, lua_State*>) {
        return ParamKind::State;
    } else if constexpr (std::is_same_v<D, VarArgs>) {
        return ParamKind::Rest;
    } else if constexpr (std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>> &&
                         Stack<D>::kIsValue) {
        return ParamKind::Out;  // a non-const reference to a value: an extra result
    } else {
        return ParamKind::Normal;
    }
}

template <class A, ParamKind K = KindOf<A>()>
struct Slot;

template <class A>
struct Slot<A, ParamKind::Normal> {
    using D = std::remove_cvref_t<A>;
    using G = decltype(Stack<D>::Get(std::declval<lua_State*>(), 0));
    static constexpr bool kRef = std::is_reference_v<G>;
    std::conditional_t<kRef, std::remove_reference_t<G>*, G> v;
    Slot(lua_State* L, int idx) : v(Load(L, idx)) {}
    static auto Load(lua_State* L, int idx) {
        if constexpr (kRef)
            return &Stack<D>::Get(L, idx);
        else
            return Stack<D>::Get(L, idx);
    }
    decltype(auto) get() {
        if constexpr (kRef)
            return *v;
        else
            return std::move(v);
    }
    int PushOut(lua_State*) { return 0; }
    static bool Is(lua_State* L, int idx) { return Stack<D>::Is(L, idx); }
};

template <class A>
struct Slot<A, ParamKind::Out> {
    using D = std::remove_cvref_t<A>;
    D v{};
    Slot(lua_State*, int) {}
    D& get() { return v; }
    int PushOut(lua_State* L) {
        Stack<D>::Push(L, v);
        return 1;
    }
    static bool Is(lua_State*, int) { return true; }
};

template <class A>
struct Slot<A, ParamKind::State> {
    lua_State* L;
    Slot(lua_State* l, int) : L(l) {}
    lua_State* get() { return L; }
    int PushOut(lua_State*) { return 0; }
    static bool Is(lua_State*, int) { return true; }
};

template <class A>
struct Slot<A, ParamKind::Rest> {
    VarArgs v;
    Slot(lua_State* L, int idx) : v(L, idx, lua_gettop(L) >= idx ? lua_gettop(L) - idx + 1 : 0) {}
    VarArgs& get() { return v; }
    int PushOut(lua_State*) { return 0; }
    static bool Is(lua_State*, int) { return true; }
};

template <class... A>
struct Params {
    static constexpr ParamKind kKinds[] = {KindOf<A>()..., ParamKind::State};
    static constexpr int kCount = sizeof...(A);
    static constexpr int Fixed() {
        int n = 0;
        for (int i = 0; i < kCount; ++i) n += kKinds[i] == ParamKind::Normal ? 1 : 0;
        return n;
    }
    static constexpr int Outs() {
        int n = 0;
        for (int i = 0; i < kCount; ++i) n += kKinds[i] == ParamKind::Out ? 1 : 0;
        return n;
    }
    static constexpr bool Variadic() {
        for (int i = 0; i < kCount; ++i)
            if (kKinds[i] == ParamKind::Rest) return true;
        return false;
    }
    // Stack index of parameter i when the arguments start at 1.
    static constexpr int IndexOf(int i) {
        int idx = 1;
        for (int j = 0; j < i; ++j) idx += kKinds[j] == ParamKind::Normal ? 1 : 0;
        return idx;
    }
};

template <class T>
struct IsTuple : std::false_type {};
template <class... T>
struct IsTuple<std::tuple<T...>> : std::true_type {};

// Pushes a result; a tuple is several results. Returns how many.
template <class R>
int PushResult(lua_State* L, R&& r) {
    using D = std::remove_cvref_t<R>;
    if constexpr (IsTuple<D>::value) {
        return std::apply(
            [L](auto&&... e) { return (0 + ... + PushResult(L, std::forward<decltype(e)>(e))); },
            std::forward<R>(r));
    } else if constexpr (std::is_lvalue_reference_v<R> && std::is_class_v<D> && !Stack<D>::kIsValue) {
        Stack<D*>::Push(L, &r);  // a reference to a bound object: the object itself
        return 1;
    } else {
        Stack<D>::Push(L, std::forward<R>(r));
        return 1;
    }
}

template <class F, class R, class... A, std::size_t... I>
int CallWithSlots(lua_State* L, F& f, TypeList<A...>, std::index_sequence<I...>) {
    using P = Params<A...>;
    std::tuple<Slot<A>...> slots{Slot<A>(L, P::IndexOf(static_cast<int>(I)))...};
    int n = 0;
    if constexpr (std::is_void_v<R>) {
        std::invoke(f, std::get<I>(slots).get()...);
    } else {
        n = PushResult<R>(L, std::invoke(f, std::get<I>(slots).get()...));
    }
    if constexpr (P::Outs() > 0) {
        if (!lua_checkstack(L, static_cast<int>(sizeof...(A))))
            throw std::runtime_error("Lua stack overflow");
        ((n += std::get<I>(slots).PushOut(L)), ...);
    }
    return n;
}

template <class F, class... A>
int InvokeWith(lua_State* L, void* fn, TypeList<A...> args) {
    return CallWithSlots<F, typename Signature<F>::Ret>(L, *static_cast<F*>(fn), args,
                                                        std::index_sequence_for<A...>());
}

template <class F>
int Invoke(lua_State* L, void* fn) {
    return InvokeWith<F>(L, fn, typename Signature<F>::Args());
}

template <class... A, std::size_t... I>
bool MatchesWith([[maybe_unused]] lua_State* L, TypeList<A...>, std::index_sequence<I...>) {
    using P = Params<A...>;
    return (Slot<A>::Is(L, P::IndexOf(static_cast<int>(I))) && ...);
}

template <class F>
bool Matches(lua_State* L) {
    return []<class... A>(lua_State* s, TypeList<A...> t) {
        return MatchesWith(s, t, std::index_sequence_for<A...>());
    }(L, typename Signature<F>::Args());
}

// Whether a parameter takes an object (a class other than text and the plain
// value types), for the reflection view: bit i set for Lua argument i.
template <class A>
constexpr bool IsObjectParam() {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_arithmetic_v<D> || std::is_enum_v<D> || std::is_same_v<D, std::string> ||
                  std::is_same_v<D, std::string_view> || std::is_same_v<D, const char*>)
        return false;
    else if constexpr (std::is_class_v<D> && Stack<D>::kIsValue && std::is_trivially_copyable_v<D>)
        return false;  // vectors, colours, quaternions, rectangles
    else
        return true;
}
template <class... A>
constexpr std::uint64_t ObjectParamsOf(TypeList<A...>) {
    constexpr ParamKind kinds[] = {KindOf<A>()..., ParamKind::State};
    constexpr bool objects[] = {IsObjectParam<A>()..., false};
    std::uint64_t bits = 0;
    int lua = 0;
    for (std::size_t i = 0; i < sizeof...(A); ++i) {
        if (kinds[i] != ParamKind::Normal) continue;
        if (objects[i] && lua < 64) bits |= std::uint64_t(1) << lua;
        ++lua;
    }
    return bits;
}

template <class... A>
constexpr int FixedOf(TypeList<A...>) {
    return Params<A...>::Fixed();
}
template <class... A>
constexpr bool VariadicOf(TypeList<A...>) {
    return Params<A...>::Variadic();
}

// One callable of a function record.
struct Overload {
    int arity = 0;  // Lua arguments taken (the minimum when variadic)
    bool variadic = false;
    bool raw = false;  // a lua_CFunction: takes anything, returns its own count
    std::uint64_t objectParams = 0;  // bit i: Lua argument i takes an object
    int (*invoke)(lua_State*, void*) = nullptr;
    bool (*matches)(lua_State*) = nullptr;
    void* fn = nullptr;
    void (*destroy)(void*) = nullptr;
    lua_CFunction single = nullptr;  // the entry when this is the only overload
};

int InvokeRaw(lua_State* L, void* fn);
struct Function;
template <class F>
int DispatchOne(lua_State* L);

template <class F>
Overload MakeOverload(F f) {
    Overload o;
    if constexpr (std::is_convertible_v<F, lua_CFunction> && std::is_pointer_v<std::decay_t<F>>) {
        o.raw = true;
        o.fn = reinterpret_cast<void*>(static_cast<lua_CFunction>(f));
        o.invoke = &InvokeRaw;
    } else {
        using S = Signature<F>;
        o.arity = FixedOf(typename S::Args());
        o.variadic = VariadicOf(typename S::Args());
        o.objectParams = ObjectParamsOf(typename S::Args());
        o.invoke = &Invoke<F>;
        o.matches = &Matches<F>;
        o.fn = new F(std::move(f));
        o.destroy = [](void* p) { delete static_cast<F*>(p); };
        o.single = &DispatchOne<F>;
    }
    return o;
}

// A bound function: its display name (for errors) and its overloads.
struct Function {
    std::string name;  // "Ostrel.Framework.FrameUtil.M_update"
    bool ctor = false;
    std::vector<Overload> overloads;
    Function() = default;
    Function(const Function&) = delete;
    Function& operator=(const Function&) = delete;
    ~Function() {
        for (auto& o : overloads)
            if (o.destroy != nullptr) o.destroy(o.fn);
    }
};

// The C entry of a bound function with overloads; upvalue 1 is its Function.
int Dispatch(lua_State* L);
// Pushes the function's closure: the typed entry of a lone overload, else Dispatch.
void PushFunction(lua_State* L, Function* f);

// Inside a catch: pushes the message of the exception in flight and returns -1
// (exceptions that are not C++ errors of ours go on unwinding).
int PushCallError(lua_State* L, const Function* f);
int PushArityError(lua_State* L, const Function* f);

// The entry of a function with one overload: no selection, a direct call.
template <class F>
__attribute__((noinline)) int DispatchOneProtected(lua_State* L, const Function* f) {
    try {
        const Overload& o = f->overloads.front();
        int n = lua_gettop(L);
        if (o.variadic ? n < o.arity : n != o.arity) return PushArityError(L, f);
        return Invoke<F>(L, o.fn);
    } catch (...) {
        return PushCallError(L, f);
    }
}

template <class F>
int DispatchOne(lua_State* L) {
    auto* f = static_cast<const Function*>(lua_touserdata(L, lua_upvalueindex(1)));
    int n = DispatchOneProtected<F>(L, f);
    if (n < 0) return lua_error(L);
    return n;
}

}  // namespace detail
}  // namespace brevin
