#pragma once
// Bound functions: every method, constructor, property accessor and static of a
// bound class is one C closure over a Function record (its overloads). The
// dispatcher picks an overload by argument count (and, only when two share a
// count, by argument types), converts arguments straight from the stack, calls,
// and pushes the results. C++ exceptions are caught inside and raised as Lua
// errors only after every C++ frame of the call has unwound.

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "brevin/core/binder/ScriptSignature.h"
#include "brevin/core/binder/Stack.h"
#include "brevin/core/state/Lua.h"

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
    } else if constexpr (requires { D::kRestParameter; }) {
        return ParamKind::Rest;  // VarArgs, ParamArray: the remaining arguments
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
    using D = std::remove_cvref_t<A>;
    D v;
    Slot(lua_State* L, int idx) : v(L, idx, lua_gettop(L) >= idx ? lua_gettop(L) - idx + 1 : 0) {}
    D& get() { return v; }
    int PushOut(lua_State*) { return 0; }
    static bool Is(lua_State*, int) { return true; }
};

template <class A>
struct IsOptionalParam : std::false_type {};
template <class T>
struct IsOptionalParam<std::optional<T>> : std::true_type {};

template <class... A>
struct Params {
    static constexpr ParamKind kKinds[] = {KindOf<A>()..., ParamKind::State};
    static constexpr bool kOptional[] = {IsOptionalParam<std::remove_cvref_t<A>>::value..., false};
    static constexpr int kCount = sizeof...(A);
    static constexpr int Fixed() {
        int n = 0;
        for (int i = 0; i < kCount; ++i) n += kKinds[i] == ParamKind::Normal ? 1 : 0;
        return n;
    }
    // Lua arguments that may be left out: the trailing std::optional parameters.
    static constexpr int Omittable() {
        int n = 0;
        for (int i = kCount - 1; i >= 0; --i) {
            if (kKinds[i] != ParamKind::Normal) continue;
            if (!kOptional[i]) break;
            ++n;
        }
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
    // Stack index of parameter i when the arguments start at 1; with
    // placeholders, each out-parameter has an argument (ignored) too.
    static constexpr int IndexOf(int i, bool placeholders = false) {
        int idx = 1;
        for (int j = 0; j < i; ++j)
            idx += kKinds[j] == ParamKind::Normal || (placeholders && kKinds[j] == ParamKind::Out) ? 1 : 0;
        return idx;
    }
    // Whether n Lua arguments fit, and with out-parameter placeholders.
    static constexpr bool Accepts(int n) {
        if (Variadic()) return n >= Fixed() - Omittable();
        return (n <= Fixed() && n >= Fixed() - Omittable()) || (Outs() > 0 && n == Fixed() + Outs());
    }
};

template <class T>
struct IsTuple : std::false_type {};
template <class... T>
struct IsTuple<std::tuple<T...>> : std::true_type {};

// A class converted as a bound object (not a value, a text or a function).
template <class D>
constexpr bool IsBoundClass() {
    if constexpr (requires { typename Stack<D>::BoundType; })
        return std::is_same_v<typename Stack<D>::BoundType, D>;
    else
        return false;
}

// A reference a bound call hands out: the object itself. Engine objects and
// shared objects go as they always do; any other object (a record inside
// another, a native collection) is a part of the call's first argument when
// that is a bound object: it keeps that object alive and lives as long as it.
template <class D>
void PushReference(lua_State* L, D& r) {
    using U = std::remove_const_t<D>;
    U* p = const_cast<U*>(&r);
    if constexpr (HolderTraits<U>::kHandle) {
        Stack<U*>::Push(L, p);
    } else if constexpr (requires(U * q) { q->weak_from_this(); }) {
        Stack<U*>::Push(L, p);
    } else {
        auto [meta, ptr] = DynamicMeta<U>(L, p);
        PushPart(L, meta, ptr, IdentityOf<U>(p), 1);
    }
}

// Pushes a result; a tuple is several results. Returns how many.
template <class R>
int PushResult(lua_State* L, R&& r) {
    using D = std::remove_cvref_t<R>;
    if constexpr (IsTuple<D>::value) {
        return std::apply(
            [L](auto&&... e) { return (0 + ... + PushResult(L, std::forward<decltype(e)>(e))); },
            std::forward<R>(r));
    } else if constexpr (std::is_lvalue_reference_v<R> && (IsBoundClass<D>() || IsCollection<D>::value)) {
        PushReference(L, r);  // a reference to a bound object or a collection: the object itself
        return 1;
    } else if constexpr (std::is_pointer_v<D> &&
                         IsCollection<std::remove_cv_t<std::remove_pointer_t<D>>>::value) {
        if (r == nullptr)
            lua_pushnil(L);
        else
            PushReference(L, *r);
        return 1;
    } else {
        Stack<D>::Push(L, std::forward<R>(r));
        return 1;
    }
}

template <bool kPlaceholders, class F, class R, class... A, std::size_t... I>
__attribute__((always_inline)) inline int CallWithSlots(lua_State* L, F& f, TypeList<A...>,
                                                        std::index_sequence<I...>) {
    using P = Params<A...>;
    std::tuple<Slot<A>...> slots{Slot<A>(L, P::IndexOf(static_cast<int>(I), kPlaceholders))...};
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
__attribute__((always_inline)) inline int InvokeWith(lua_State* L, void* fn, TypeList<A...> args) {
    using P = Params<A...>;
    using R = typename Signature<F>::Ret;
    auto seq = std::index_sequence_for<A...>();
    if constexpr (P::Omittable() > 0 || P::Outs() > 0) {
        int n = lua_gettop(L);
        if constexpr (P::Outs() > 0 && !P::Variadic()) {
            if (n == P::Fixed() + P::Outs())
                return CallWithSlots<true, F, R>(L, *static_cast<F*>(fn), args, seq);
        }
        if constexpr (P::Omittable() > 0) {
            // Left-out optional arguments read as nil.
            if (n < P::Fixed()) {
                if (!lua_checkstack(L, P::Fixed() - n)) throw std::runtime_error("Lua stack overflow");
                lua_settop(L, P::Fixed());
            }
        }
    }
    return CallWithSlots<false, F, R>(L, *static_cast<F*>(fn), args, seq);
}

template <class F>
__attribute__((always_inline)) inline int Invoke(lua_State* L, void* fn) {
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
constexpr int OmittableOf(TypeList<A...>) {
    return Params<A...>::Omittable();
}
template <class... A>
constexpr int OutsOf(TypeList<A...>) {
    return Params<A...>::Outs();
}
template <class... A>
constexpr bool AcceptsOf(TypeList<A...>, int n) {
    return Params<A...>::Accepts(n);
}
template <class... A>
constexpr bool VariadicOf(TypeList<A...>) {
    return Params<A...>::Variadic();
}

// A bound class that a callable takes or returns.
struct TypeUse {
    const void* key;
    const std::type_info* type;
};

template <class A>
constexpr int BoundUseCount() {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_void_v<D>) {
        return 0;
    } else if constexpr (requires { typename Stack<D>::BoundType; }) {
        return IsCollection<typename Stack<D>::BoundType>::value ? 0 : 1;  // collections bind themselves
    } else {
        return 0;
    }
}

template <class A>
void AddBoundUse(TypeUse*& out) {
    using D = std::remove_cvref_t<A>;
    if constexpr (BoundUseCount<A>() > 0) {
        using B = typename Stack<D>::BoundType;
        *out++ = TypeUse{TypeKey<B>(), &typeid(B)};
    }
}

// The bound classes in a callable's parameters (those read from Lua) and result.
template <class R, class... A>
std::vector<TypeUse> BoundUsesOf(TypeList<A...>) {
    constexpr int n =
        BoundUseCount<R>() + (0 + ... + (KindOf<A>() == ParamKind::Normal ? BoundUseCount<A>() : 0));
    std::vector<TypeUse> uses(static_cast<std::size_t>(n));
    TypeUse* out = uses.data();
    AddBoundUse<R>(out);
    (
        [&] {
            if constexpr (KindOf<A>() == ParamKind::Normal) AddBoundUse<A>(out);
        }(),
        ...);
    return uses;
}

// The fast path of a member that never calls back into Lua and takes only
// numbers (after its object): LuaJIT's FFI calls a typed thunk directly from
// compiled code, after the checks the binder's Lua guard makes (the object is
// one of ours, every argument a number, no extra arguments). Anything the
// guard or the thunk cannot take goes the ordinary way, so errors read the same.
struct FastPath {
    void* thunk = nullptr;  // double (*)(void* fn, void* rec, void* self, int* status, double...)
    int args = 0;           // numbers after the object
    bool self = false;      // a method: the first Lua argument is the object
    int kind = 0;           // result: 0 none, 1 number, 2 boolean
};

// Inside a catch in a thunk: keeps the message of the exception in flight.
void KeepFastError(const struct Function* f);

template <class N>
constexpr bool IsFastNumber() {
    using D = std::remove_cvref_t<N>;
    if constexpr (!std::is_same_v<N, D> || std::is_same_v<D, bool> || !std::is_arithmetic_v<D>)
        return false;
    else
        return std::is_floating_point_v<D> || sizeof(D) <= 4;
}
template <class R>
constexpr bool IsFastResult() {
    if constexpr (std::is_void_v<R>)
        return true;
    else if constexpr (std::is_same_v<std::remove_cvref_t<R>, bool>)
        return true;
    else
        return IsFastNumber<R>();
}

// Converts a number as Stack<N>::Get would; false when that would refuse it.
template <class N>
bool FastNumber(double d, N& out) {
    if constexpr (std::is_floating_point_v<N>) {
        out = static_cast<N>(d);
        return true;
    } else {
        constexpr double kHi = static_cast<double>(std::numeric_limits<N>::max() / 2 + 1) * 2.0;
        constexpr double kLo = static_cast<double>(std::numeric_limits<N>::min());
        if (!(d < kHi && (d > kLo - 1.0 || d == kLo))) return false;
        out = static_cast<N>(d);
        return true;
    }
}

template <class N>
using AsDouble = double;

template <class F, class Self, class R, class... N>
struct FastThunk {
    // status: 0 done, 1 failed (message kept), 2 not taken (nothing was done).
    static double Call(void* fn, void* rec, void* ud, int* status, AsDouble<N>... a) {
        try {
            std::tuple<N...> args;
            bool ok = [&]<std::size_t... I>(std::index_sequence<I...>) {
                return (FastNumber<N>(a, std::get<I>(args)) && ...);
            }
            (std::index_sequence_for<N...>());
            if (!ok) {
                *status = 2;
                return 0;
            }
            F& f = *static_cast<F*>(fn);
            auto run = [&](auto&&... self) -> double {
                if constexpr (std::is_void_v<R>) {
                    std::apply([&](auto&... n) { std::invoke(f, self..., n...); }, args);
                    return 0;
                } else {
                    R r = std::apply([&](auto&... n) { return std::invoke(f, self..., n...); }, args);
                    if constexpr (std::is_same_v<std::remove_cvref_t<R>, bool>)
                        return r ? 1.0 : 0.0;
                    else
                        return static_cast<double>(r);
                }
            };
            double r = 0;
            if constexpr (std::is_void_v<Self>) {
                r = run();
            } else {
                auto* b = static_cast<Box*>(ud);
                void* p = b->magic == kBoxMagic ? b->Resolve() : nullptr;
                void* cast = p != nullptr ? CastTo(b, p, TypeKey<Self>()) : nullptr;
                if (cast == nullptr) {
                    *status = 2;  // a destroyed object or another class: the ordinary call reports it
                    return 0;
                }
                r = run(*static_cast<Self*>(cast));
            }
            *status = 0;
            return r;
        } catch (...) {
            KeepFastError(static_cast<const struct Function*>(rec));
            *status = 1;
            return 0;
        }
    }
};

template <class F, class R, class A0, class... N>
FastPath FastPathWithSelf(TypeList<A0, N...>) {
    using S = std::remove_cvref_t<std::remove_pointer_t<std::remove_cvref_t<A0>>>;
    FastPath p;
    if constexpr (IsBoundClass<S>() && !std::is_pointer_v<std::remove_cvref_t<A0>> && sizeof...(N) <= 4 &&
                  (IsFastNumber<N>() && ...)) {
        p.thunk = reinterpret_cast<void*>(&FastThunk<F, S, R, N...>::Call);
        p.args = static_cast<int>(sizeof...(N));
        p.self = true;
    }
    return p;
}

template <class F, class R, class... N>
FastPath FastPathOf(TypeList<N...> args) {
    FastPath p;
    if constexpr (IsFastResult<R>()) {
        if constexpr (sizeof...(N) <= 4 && (IsFastNumber<N>() && ...)) {
            p.thunk = reinterpret_cast<void*>(&FastThunk<F, void, R, N...>::Call);
            p.args = static_cast<int>(sizeof...(N));
        } else if constexpr (sizeof...(N) > 0) {
            p = FastPathWithSelf<F, R>(args);
        }
        p.kind = std::is_void_v<R> ? 0 : std::is_same_v<std::remove_cvref_t<R>, bool> ? 2 : 1;
    }
    return p;
}

struct Function;
int PushCallError(lua_State* L, const Function* f);
template <class F>
int DispatchOne(lua_State* L);

// The guarded entry of a member whose parameters are all plain numbers, texts,
// booleans or bound objects: a small Lua guard (compiled into the caller's
// trace) checks the argument count and the Lua types, our userdata by its
// metatable, and calls this entry, which only reads the values. Whatever the
// guard does not pass, or this entry cannot take (a destroyed object, another
// class, an integer out of range), goes to the checked entry, so errors read
// the same.
//   guard letters: 'n' number, 's' string, 'o' one of our objects, 'x' any value
template <class A>
constexpr char GuardOf() {
    using D = std::remove_cvref_t<A>;
    if constexpr (KindOf<A>() != ParamKind::Normal) {
        return 0;
    } else if constexpr (std::is_same_v<D, bool>) {
        return 'x';
    } else if constexpr (std::is_floating_point_v<D>) {
        return 'n';
    } else if constexpr ((std::is_integral_v<D> || std::is_enum_v<D>)&&sizeof(D) <= 4) {
        return 'n';
    } else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view> ||
                         std::is_same_v<D, const char*>) {
        return 's';
    } else if constexpr (std::is_pointer_v<D>) {
        using P = std::remove_cv_t<std::remove_pointer_t<D>>;
        if constexpr (std::is_class_v<P> && IsBoundClass<P>() && !IsCollection<P>::value)
            return 'o';
        else
            return 0;
    } else if constexpr (IsBoundClass<D>() && !IsCollection<D>::value) {
        return std::is_lvalue_reference_v<A> ? 'o' : 0;
    } else {
        return 0;
    }
}

// Reads a value the guard has checked; false when the checked entry must take the call.
template <class A>
struct RawSlot {
    using D = std::remove_cvref_t<A>;
    static constexpr char kGuard = GuardOf<A>();
    using Object = std::conditional_t<std::is_pointer_v<D>, std::remove_cv_t<std::remove_pointer_t<D>>, D>;
    using V = std::conditional_t<
        kGuard == 'o', Object*,
        std::conditional_t<kGuard == 's' && !std::is_same_v<D, std::string>, std::string_view, D>>;
    V v{};
    bool Load(lua_State* L, int idx) {
        if constexpr (kGuard == 'o') {
            auto* b = static_cast<Box*>(lua_touserdata(L, idx));
            if (b == nullptr || b->magic != kBoxMagic) return false;
            void* p = b->Resolve();
            void* cast = p != nullptr ? CastTo(b, p, TypeKey<Object>()) : nullptr;
            v = static_cast<Object*>(cast);
            return cast != nullptr;
        } else if constexpr (kGuard == 's') {
            size_t n = 0;
            const char* s = lua_tolstring(L, idx, &n);
            v = V(s, n);
            return true;
        } else if constexpr (std::is_same_v<D, bool>) {
            v = lua_toboolean(L, idx) != 0;
            return true;
        } else if constexpr (std::is_floating_point_v<D>) {
            v = static_cast<D>(lua_tonumber(L, idx));
            return true;
        } else if constexpr (std::is_enum_v<D>) {
            std::underlying_type_t<D> u{};
            if (!FastNumber(lua_tonumber(L, idx), u)) return false;
            v = static_cast<D>(u);
            return true;
        } else {
            return FastNumber(lua_tonumber(L, idx), v);
        }
    }
    decltype(auto) get() {
        if constexpr (kGuard == 'o' && !std::is_pointer_v<D>)
            return static_cast<
                std::conditional_t<std::is_const_v<std::remove_reference_t<A>>, const Object&, Object&>>(*v);
        else if constexpr (kGuard == 's' && std::is_same_v<D, const char*>)
            return v.data();
        else if constexpr (std::is_same_v<D, std::string>)
            return std::move(v);
        else
            return static_cast<V&>(v);
    }
};

// Whether every parameter can be guarded (and the call returns at most one value).
template <class R, class... A>
constexpr bool GuardableOf(TypeList<A...>) {
    return !IsTuple<std::remove_cvref_t<R>>::value && !((GuardOf<A>() == 0) || ...);
}
// The letters of a guardable callable's guard.
template <class... A>
std::string GuardSignatureOf(TypeList<A...>) {
    return std::string{GuardOf<A>()...};
}

// A callable known from its type alone (a lambda without captures): no need
// to read it from the closure.
template <class F>
constexpr bool kStatelessCallable = std::is_empty_v<F>&& std::is_default_constructible_v<F>;

template <class F, class R, class... A, std::size_t... I>
__attribute__((always_inline)) inline int GuardedCall(lua_State* L, F& f, TypeList<A...>,
                                                      std::index_sequence<I...>) {
    std::tuple<RawSlot<A>...> slots;
    if (!(std::get<I>(slots).Load(L, static_cast<int>(I) + 1) && ...)) return -2;
    if constexpr (std::is_void_v<R>) {
        std::invoke(f, std::get<I>(slots).get()...);
        return 0;
    } else {
        return PushResult<R>(L, std::invoke(f, std::get<I>(slots).get()...));
    }
}

// -1: failed, the message pushed; -2: not taken, nothing done.
template <class F>
__attribute__((noinline)) int GuardedProtected(lua_State* L) {
    try {
        using S = Signature<F>;
        if constexpr (kStatelessCallable<F>) {
            F f{};
            return GuardedCall<F, typename S::Ret>(L, f, typename S::Args(),
                                                   std::make_index_sequence<FixedOf(typename S::Args())>());
        } else {
            F& f = *static_cast<F*>(lua_touserdata(L, lua_upvalueindex(1)));
            return GuardedCall<F, typename S::Ret>(L, f, typename S::Args(),
                                                   std::make_index_sequence<FixedOf(typename S::Args())>());
        }
    } catch (...) {
        return PushCallError(L, static_cast<const Function*>(lua_touserdata(L, lua_upvalueindex(2))));
    }
}

template <class F>
int GuardedEntry(lua_State* L) {
    int n = GuardedProtected<F>(L);
    if (n >= 0) [[likely]]
        return n;
    if (n == -2) return DispatchOne<F>(L);
    return lua_error(L);
}

// One callable of a function record.
struct Overload {
    int arity = 0;      // Lua arguments taken (the minimum when variadic, before omissions)
    int omittable = 0;  // trailing optional arguments that may be left out
    int outs = 0;       // out-parameters (their placeholders may be passed)
    bool variadic = false;
    bool raw = false;                // a lua_CFunction: takes anything, returns its own count
    std::uint64_t objectParams = 0;  // bit i: Lua argument i takes an object
    int (*invoke)(lua_State*, void*) = nullptr;
    bool (*matches)(lua_State*) = nullptr;
    void* fn = nullptr;
    void (*destroy)(void*) = nullptr;
    lua_CFunction single = nullptr;   // the entry when this is the only overload
    std::vector<TypeUse> uses;        // bound classes it takes or returns
    FastPath fast;                    // set for members declared as never calling back into Lua
    lua_CFunction guarded = nullptr;  // the entry behind the Lua guard (see GuardOf)
    std::string guard;                // the guard's letters, one per Lua argument
    // Its shape as scripts see it, for the API reference; `skipSelf` leaves out
    // the object a method or property is called on.
    std::string (*describe)(bool skipSelf) = nullptr;
};

template <class R, class... A>
std::string DescribeOf(TypeList<A...>, [[maybe_unused]] bool skipSelf) {
    std::string params, results;
    if constexpr (!std::is_void_v<R>) results = ScriptName<R>();
    [[maybe_unused]] int index = 0;
    [[maybe_unused]] auto add = [](std::string& list, const std::string& name) {
        list += (list.empty() ? "" : ", ") + name;
    };
    (
        [&] {
            if (skipSelf && index++ == 0) return;
            constexpr ParamKind kind = KindOf<A>();
            if constexpr (kind == ParamKind::Normal)
                add(params, ScriptName<A>());
            else if constexpr (kind == ParamKind::Rest)
                add(params, "...");
            else if constexpr (kind == ParamKind::Out)
                add(results, ScriptName<A>());
        }(),
        ...);
    return "(" + params + ")" + (results.empty() ? "" : " -> " + results);
}

int InvokeRaw(lua_State* L, void* fn);
struct Function;
template <class F>
int DispatchOne(lua_State* L);

template <class F>
Overload MakeOverload(F f, bool noCallback = false) {
    Overload o;
    if constexpr (std::is_convertible_v<F, lua_CFunction> && std::is_pointer_v<std::decay_t<F>>) {
        o.raw = true;
        o.fn = reinterpret_cast<void*>(static_cast<lua_CFunction>(f));
        o.invoke = &InvokeRaw;
        o.describe = [](bool) { return std::string("(...) -> ..."); };
    } else {
        using S = Signature<F>;
        o.arity = FixedOf(typename S::Args());
        o.omittable = OmittableOf(typename S::Args());
        o.outs = OutsOf(typename S::Args());
        o.variadic = VariadicOf(typename S::Args());
        o.objectParams = ObjectParamsOf(typename S::Args());
        o.invoke = &Invoke<F>;
        o.matches = &Matches<F>;
        o.fn = new F(std::move(f));
        o.destroy = [](void* p) { delete static_cast<F*>(p); };
        o.single = &DispatchOne<F>;
        if constexpr (GuardableOf<typename S::Ret>(typename S::Args())) {
            o.guard = GuardSignatureOf(typename S::Args());
            o.guarded = &GuardedEntry<F>;
        }
        o.describe = [](bool skipSelf) { return DescribeOf<typename S::Ret>(typename S::Args(), skipSelf); };
        if constexpr (!IsTuple<std::remove_cvref_t<typename S::Ret>>::value)
            o.uses = BoundUsesOf<typename S::Ret>(typename S::Args());
        else
            o.uses = BoundUsesOf<void>(typename S::Args());
        if (noCallback) {
            if constexpr (!IsTuple<std::remove_cvref_t<typename S::Ret>>::value)
                o.fast = FastPathOf<F, typename S::Ret>(typename S::Args());
        }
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
// selfMetatableRef: the metatable its first argument most likely has (instance members).
void PushFunction(lua_State* L, Function* f, int selfMetatableRef = LUA_NOREF);

// Inside a catch: pushes the message of the exception in flight and returns -1
// (exceptions that are not C++ errors of ours go on unwinding).
int PushCallError(lua_State* L, const Function* f);
int PushArityError(lua_State* L, const Function* f);

// The entry of a function with one overload: no selection, a direct call.
// Upvalue 1 is the callable itself, upvalue 2 its Function (for errors); the
// accepted argument counts are known here at compile time.
template <class F>
__attribute__((noinline)) int DispatchOneProtected(lua_State* L, F* fn) {
    try {
        return Invoke<F>(L, fn);
    } catch (...) {
        return PushCallError(L, static_cast<const Function*>(lua_touserdata(L, lua_upvalueindex(2))));
    }
}

template <class F>
int DispatchOne(lua_State* L) {
    auto* fn = static_cast<F*>(lua_touserdata(L, lua_upvalueindex(1)));
    int n = lua_gettop(L);
    if (!AcceptsOf(typename Signature<F>::Args(), n)) [[unlikely]] {
        PushArityError(L, static_cast<const Function*>(lua_touserdata(L, lua_upvalueindex(2))));
        return lua_error(L);
    }
    n = DispatchOneProtected<F>(L, fn);
    if (n < 0) [[unlikely]]
        return lua_error(L);
    return n;
}

}  // namespace detail
}  // namespace brevin
