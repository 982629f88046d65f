#pragma once
// Binding a C++ class into Lua:
//
//   brevin::Class<FrameUtil>(state, "Ostrel.Framework", "FrameUtil")
//       .Ctor<>()
//       .Ctor<int>()                                 // overloads by arity
//       .Method("M_update", &FrameUtil::M_update)    // member functions
//       .Method("M_add", &FrameUtil::M_add)          // same name again: one more overload
//       .Method("Scale", &FrameUtil::Scale, brevin::kNoCallback)  // numbers only, never calls Lua: FFI fast
//       path .Property("count", &FrameUtil::count)        // data member: read/write .Property("name",
//       &FrameUtil::GetName)       // getter only: read-only .Property("speed", &FrameUtil::GetSpeed,
//       &FrameUtil::SetSpeed) .StaticMethod("Instance", &FrameUtil::Instance) .StaticProperty("version", [] {
//       return 3; }) .Constant("MAX", 10) .Metamethod("__add", [](const FrameUtil& a, const FrameUtil& b) {
//       return a + b; });
//
// Class<Derived, Base> binds a derived class (the base is bound first); base
// members are visible on the derived class. Instances are userdata (one per
// native object), methods are called with ":", statics with "." on the class
// table. Any callable serves as a method when its first parameter is the object
// (T&, const T&, T*). Parameters: see Stack.h; a non-const reference to a value
// type is an out-parameter (not passed from Lua, returned after the result);
// VarArgs takes the remaining arguments; lua_State* receives the state.

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "brevin/core/binder/Binder.h"
#include "brevin/core/binder/Function.h"
#include "brevin/core/state/State.h"

namespace brevin {

// Marks a member that never calls back into Lua (no Lua functions, events,
// scripts or engine callbacks that reach scripts): numeric members so marked
// are called through LuaJIT's FFI from compiled code, several times faster.
//   .Method("Add", &Counter::Add, brevin::kNoCallback)
struct NoCallback {};
inline constexpr NoCallback kNoCallback{};

namespace detail {

// A member function called on the bound type (so members of unbound bases work).
template <class T, class F>
struct SelfAdapter;
template <class T, class R, class C, class... A>
struct SelfAdapter<T, R (C::*)(A...)> {
    R (C::*f)(A...);
    R operator()(T& self, A... a) const { return (self.*f)(std::forward<A>(a)...); }
};
template <class T, class R, class C, class... A>
struct SelfAdapter<T, R (C::*)(A...) const> {
    R (C::*f)(A...) const;
    R operator()(const T& self, A... a) const { return (self.*f)(std::forward<A>(a)...); }
};
template <class T, class R, class C, class... A>
struct SelfAdapter<T, R (C::*)(A...) noexcept> {
    R (C::*f)(A...) noexcept;
    R operator()(T& self, A... a) const { return (self.*f)(std::forward<A>(a)...); }
};
template <class T, class R, class C, class... A>
struct SelfAdapter<T, R (C::*)(A...) const noexcept> {
    R (C::*f)(A...) const noexcept;
    R operator()(const T& self, A... a) const { return (self.*f)(std::forward<A>(a)...); }
};

template <class T, class F>
auto AsMethod(F f) {
    if constexpr (std::is_member_function_pointer_v<F>)
        return SelfAdapter<T, F>{f};
    else
        return f;
}

// A member known at compile time, for the entries that need no closure read:
// Method<&T::Add>("Add"), Property<&T::count>("count").
template <class T, auto M, class F = decltype(M)>
struct FixedMember;
template <class T, auto M, class R, class C, class... A>
struct FixedMember<T, M, R (C::*)(A...)> {
    R operator()(T& self, A... a) const { return std::invoke(M, self, std::forward<A>(a)...); }
};
template <class T, auto M, class R, class C, class... A>
struct FixedMember<T, M, R (C::*)(A...) const> {
    R operator()(const T& self, A... a) const { return std::invoke(M, self, std::forward<A>(a)...); }
};
template <class T, auto M, class R, class C, class... A>
struct FixedMember<T, M, R (C::*)(A...) noexcept> {
    R operator()(T& self, A... a) const { return std::invoke(M, self, std::forward<A>(a)...); }
};
template <class T, auto M, class R, class C, class... A>
struct FixedMember<T, M, R (C::*)(A...) const noexcept> {
    R operator()(const T& self, A... a) const { return std::invoke(M, self, std::forward<A>(a)...); }
};
template <class T, auto M, class R, class... A>
struct FixedMember<T, M, R (*)(A...)> {
    R operator()(A... a) const { return M(std::forward<A>(a)...); }
};
template <class T, auto M, class R, class... A>
struct FixedMember<T, M, R (*)(A...) noexcept> {
    R operator()(A... a) const { return M(std::forward<A>(a)...); }
};
template <class T, auto M, class V>
struct FixedField {
    const V& operator()(T& self) const { return self.*M; }
};
template <class T, auto M, class V>
struct FixedFieldSetter {
    void operator()(T& self, const V& v) const { self.*M = v; }
};

template <class M>
struct MemberType;
template <class M, class C>
struct MemberType<M C::*> {
    using type = M;
};

}  // namespace detail

template <class T, class Base = void>
class Class {
public:
    Class(State& state, std::string_view nameSpace, std::string_view name) : state_(state) {
        const ClassMeta* base = nullptr;
        void* (*upcast)(void*) = nullptr;
        if constexpr (!std::is_void_v<Base>) {
            static_assert(std::is_base_of_v<Base, T>, "Base must be a base class of T");
            base = detail::FindMeta(state.L(), TypeKey<Base>());
            if (base == nullptr) throw std::logic_error("bind the base class before " + std::string(name));
            upcast = [](void* p) -> void* { return static_cast<Base*>(static_cast<T*>(p)); };
        }
        meta_ = detail::Binder::BeginClass(state, TypeKey<T>(), typeid(T), nameSpace, name, base, upcast);
    }

    // A constructor New(A...) making a shared object owned by Lua.
    template <class... A>
    Class& Ctor() {
        return Ctor([](A... a) { return std::make_shared<T>(std::forward<A>(a)...); });
    }
    // A constructor from a factory (returning std::shared_ptr<T>, or a handle type's pointer).
    template <class F>
    Class& Ctor(F factory) {
        using R = std::remove_cvref_t<typename detail::Signature<F>::Ret>;
        if constexpr (std::is_pointer_v<R>) {
            static_assert(HolderTraits<std::remove_cv_t<std::remove_pointer_t<R>>>::kHandle,
                          "a constructor gives Lua ownership: return std::shared_ptr<T> (raw pointers are "
                          "only for objects held by handles)");
        }
        Add(detail::MemberSlot::StaticMethod, "New", std::move(factory), MemberKind::Constructor);
        return *this;
    }

    // A parameterless constructor that scripts cannot call; the registry's
    // CreateInstance (the reflection view) still makes instances with it.
    template <class F>
    Class& NonPublicCtor(F factory) {
        detail::Binder::SetNonPublicCtor(state_, meta_, detail::MakeOverload(std::move(factory)));
        return *this;
    }
    template <class... A>
    Class& NonPublicCtor() {
        return NonPublicCtor([] { return std::make_shared<T>(); });
    }

    template <class F>
    Class& Method(const char* name, F f) {
        Add(detail::MemberSlot::Method, name, detail::AsMethod<T>(f), MemberKind::Method);
        return *this;
    }
    template <class F>
    Class& Method(const char* name, F f, NoCallback) {
        Add(detail::MemberSlot::Method, name, detail::AsMethod<T>(f), MemberKind::Method, true);
        return *this;
    }

    // The same with the member known at compile time: its entry calls it directly.
    template <auto M>
    Class& Method(const char* name) {
        return Method(name, detail::FixedMember<T, M>{});
    }
    template <auto M>
    Class& Method(const char* name, NoCallback) {
        return Method(name, detail::FixedMember<T, M>{}, kNoCallback);
    }

    // Data member (read/write), or getter alone (read-only).
    template <class G>
    Class& Property(const char* name, G getter) {
        if constexpr (std::is_member_object_pointer_v<G>) {
            using M = typename detail::MemberType<G>::type;
            Add(
                detail::MemberSlot::Getter, name, [getter](T& self) -> const M& { return self.*getter; },
                MemberKind::ReadOnlyProperty);
            if constexpr (!std::is_const_v<M>) {
                Add(
                    detail::MemberSlot::Setter, name, [getter](T& self, const M& v) { self.*getter = v; },
                    MemberKind::Property);
            }
        } else {
            Add(detail::MemberSlot::Getter, name, detail::AsMethod<T>(getter), MemberKind::ReadOnlyProperty);
        }
        return *this;
    }
    template <class G, class S>
    Class& Property(const char* name, G getter, S setter) {
        Add(detail::MemberSlot::Getter, name, detail::AsMethod<T>(getter), MemberKind::ReadOnlyProperty);
        Add(detail::MemberSlot::Setter, name, detail::AsMethod<T>(setter), MemberKind::Property);
        return *this;
    }

    // Properties with the member or accessors known at compile time.
    template <auto G>
    Class& Property(const char* name) {
        if constexpr (std::is_member_object_pointer_v<decltype(G)>) {
            using M = typename detail::MemberType<decltype(G)>::type;
            Add(detail::MemberSlot::Getter, name, detail::FixedField<T, G, M>{},
                MemberKind::ReadOnlyProperty);
            if constexpr (!std::is_const_v<M>)
                Add(detail::MemberSlot::Setter, name, detail::FixedFieldSetter<T, G, M>{},
                    MemberKind::Property);
        } else {
            Add(detail::MemberSlot::Getter, name, detail::FixedMember<T, G>{}, MemberKind::ReadOnlyProperty);
        }
        return *this;
    }
    template <auto G, auto S>
    Class& Property(const char* name) {
        Add(detail::MemberSlot::Getter, name, detail::FixedMember<T, G>{}, MemberKind::ReadOnlyProperty);
        Add(detail::MemberSlot::Setter, name, detail::FixedMember<T, S>{}, MemberKind::Property);
        return *this;
    }
    template <auto F>
    Class& StaticMethod(const char* name) {
        return StaticMethod(name, detail::FixedMember<T, F>{});
    }

    template <class F>
    Class& StaticMethod(const char* name, F f) {
        Add(detail::MemberSlot::StaticMethod, name, std::move(f), MemberKind::StaticMethod);
        return *this;
    }
    template <class F>
    Class& StaticMethod(const char* name, F f, NoCallback) {
        Add(detail::MemberSlot::StaticMethod, name, std::move(f), MemberKind::StaticMethod, true);
        return *this;
    }
    // A pointer to a static variable (read/write), or a getter (read-only).
    template <class G>
    Class& StaticProperty(const char* name, G getter) {
        if constexpr (std::is_pointer_v<G> && !std::is_function_v<std::remove_pointer_t<G>>) {
            using V = std::remove_pointer_t<G>;
            Add(
                detail::MemberSlot::StaticGetter, name, [getter]() -> const V& { return *getter; },
                MemberKind::ReadOnlyStaticProperty);
            if constexpr (!std::is_const_v<V>) {
                Add(
                    detail::MemberSlot::StaticSetter, name, [getter](const V& v) { *getter = v; },
                    MemberKind::StaticProperty);
            }
        } else {
            Add(detail::MemberSlot::StaticGetter, name, std::move(getter),
                MemberKind::ReadOnlyStaticProperty);
        }
        return *this;
    }
    template <class G, class S>
    Class& StaticProperty(const char* name, G getter, S setter) {
        Add(detail::MemberSlot::StaticGetter, name, std::move(getter), MemberKind::ReadOnlyStaticProperty);
        Add(detail::MemberSlot::StaticSetter, name, std::move(setter), MemberKind::StaticProperty);
        return *this;
    }

    // A metamethod of the instances ("__add", "__lt", "__tostring", "__call"...),
    // converted and guarded like any bound function. The binder's own
    // __index, __newindex and __gc cannot be replaced.
    template <class F>
    Class& Metamethod(const char* event, F f) {
        detail::Binder::SetMetamethod(state_, meta_, event, detail::MakeOverload(detail::AsMethod<T>(f)));
        return *this;
    }

    // A plain value in the class table (numbers, enum values, texts).
    template <class V>
    Class& Constant(const char* name, V value) {
        if constexpr (std::is_enum_v<V>)
            detail::Binder::SetConstant(state_, meta_, name,
                                        static_cast<double>(static_cast<std::underlying_type_t<V>>(value)));
        else if constexpr (std::is_arithmetic_v<V>)
            detail::Binder::SetConstant(state_, meta_, name, static_cast<double>(value));
        else
            detail::Binder::SetConstant(state_, meta_, name, std::string_view(value));
        return *this;
    }

    const ClassMeta& meta() const { return *meta_; }

private:
    template <class F>
    void Add(detail::MemberSlot where, const char* name, F f, MemberKind kind, bool noCallback = false) {
        detail::Binder::AddMember(state_, meta_, where, name, detail::MakeOverload(std::move(f), noCallback),
                                  kind);
    }

    State& state_;
    ClassMeta* meta_ = nullptr;
};

// An enum as a table of numbers under its namespace path:
//   brevin::Enum(state, "DravikGame", "LoaderSate").Value("none", LoaderSate::none) ...
class Enum {
public:
    Enum(State& state, std::string_view nameSpace, std::string_view name);
    ~Enum();
    Enum(const Enum&) = delete;
    Enum& operator=(const Enum&) = delete;
    template <class E>
    Enum& Value(const char* name, E value) {
        if constexpr (std::is_enum_v<E>) {
            NoteType(typeid(E));
            return Set(name, static_cast<double>(static_cast<std::underlying_type_t<E>>(value)));
        } else
            return Set(name, static_cast<double>(value));
    }

private:
    Enum& Set(const char* name, double value);
    void NoteType(const std::type_info& type);
    State& state_;
    std::string path_;
    int tableRef_;
};

}  // namespace brevin

#include "brevin/core/binder/Collections.h"  // IWYU pragma: export
