#pragma once
// How native objects live in Lua: one full userdata (a Box) per native object,
// its holder (how the object is kept: shared, borrowed, or through a checked
// handle), the per-state class record, and the checks that turn a userdata back
// into a typed pointer. Everything here is on the hot path of bound calls: no
// allocation, no string or map lookups, one pointer comparison per base level.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "brevin/core/state/Lua.h"

namespace brevin {

// A per-type key (its address identifies the C++ type in every state).
template <class T>
const void* TypeKey() {
    static const char key = 0;
    return &key;
}

// What the reflection view tells about one member.
enum class MemberKind {
    Constructor,
    Method,
    Property,
    ReadOnlyProperty,
    StaticMethod,
    StaticProperty,
    ReadOnlyStaticProperty,
    Constant
};

namespace detail {
struct Function;

// Where a bound member lives: the instance's methods, property getters and
// setters, the class table's statics, static property getters and setters.
enum class MemberSlot { Method, Getter, Setter, StaticMethod, StaticGetter, StaticSetter };

struct MemberKey {
    MemberSlot slot;
    std::string name;
    auto operator<=>(const MemberKey&) const = default;
};
}  // namespace detail

struct MemberInfo {
    std::string name;
    MemberKind kind;
    int overloads = 1;
};

// One bound class in one state. Owned by the state's registry.
struct ClassMeta {
    const void* key = nullptr;         // TypeKey<T>()
    std::string fullName;              // "Ostrel.Framework.FrameUtil" or "GameObject"
    std::string name;                  // "FrameUtil"
    std::string nameSpace;             // "Ostrel.Framework" or ""
    const ClassMeta* base = nullptr;   // bound base class
    void* (*upcast)(void*) = nullptr;  // this type's pointer -> base type's pointer
    const std::type_info* type = nullptr;
    int metatableRef = LUA_NOREF;  // instance metatable
    int classRef = LUA_NOREF;      // class table
    int cacheRef = LUA_NOREF;      // the state's weak object cache
    // Member tables while binding: instance methods, property getters and
    // setters, static property getters and setters.
    int methodsRef = LUA_NOREF;
    int gettersRef = LUA_NOREF;
    int settersRef = LUA_NOREF;
    int staticGettersRef = LUA_NOREF;
    int staticSettersRef = LUA_NOREF;
    // Without instance getters (own or inherited) the metatable's __index is the
    // methods table itself, so the VM finds methods without calling anything.
    bool hasGetters = false;
    // Own bound functions by slot and name (while binding: overloads join them),
    // and own metamethods by event ("__add").
    std::map<detail::MemberKey, detail::Function*> functions;
    std::map<std::string, detail::Function*, std::less<>> metamethods;
    // A constructor scripts cannot call (not in the class table); the
    // reflection view's CreateInstance uses it. Null when there is none.
    detail::Function* nonPublicCtor = nullptr;
    std::vector<MemberInfo> members;

    bool DerivesFrom(const ClassMeta* other) const {
        for (const ClassMeta* m = this; m != nullptr; m = m->base)
            if (m == other) return true;
        return false;
    }
};

struct Box;

// How a box keeps its object. resolve == null: box->ptr stays valid as long as
// the box lives; otherwise resolve returns the live object or null once gone.
// same == null: two boxes of the same object address are the same object;
// otherwise the holder tells (an address can be reused by a later object).
struct HolderOps {
    void* (*resolve)(Box*);
    void (*destroy)(Box*);
    bool (*same)(const Box*, const Box*) = nullptr;
};

inline constexpr std::uint32_t kBoxMagic = 0xB4E71Au;

struct Box {
    std::uint32_t magic;
    const ClassMeta* meta;  // the type ptr points to
    void* ptr;              // object pointer as meta's type
    const void* identity;   // address of the complete object (cache key)
    const HolderOps* ops;

    static constexpr std::size_t kStorageOffset = (sizeof(void*) * 5 + 15) & ~std::size_t(15);
    void* Storage() { return reinterpret_cast<char*>(this) + kStorageOffset; }

    const void* Storage() const { return reinterpret_cast<const char*>(this) + kStorageOffset; }

    void* Resolve() { return ops->resolve != nullptr ? ops->resolve(this) : ptr; }

    // Lua's == on two boxes: the same object, as far as both holders can tell.
    static bool Same(const Box* a, const Box* b) {
        if (a->identity != b->identity) return false;
        if (a->ops->same == nullptr && b->ops->same == nullptr) return true;
        return a->ops == b->ops && a->ops->same(a, b);
    }
};

// A bad argument to a bound call; the dispatcher adds the function's name.
class ArgError : public std::runtime_error {
public:
    ArgError(int index, std::string text) : std::runtime_error(text), index_(index) {}
    int index() const { return index_; }
    static ArgError TypeMismatch(lua_State* L, int index, const char* expected);

private:
    int index_;
};

namespace detail {

// The box at idx, or null when the value is not one of ours.
inline Box* ToBox(lua_State* L, int idx) {
    // Full or light userdata; a light one has length 0.
    auto* b = static_cast<Box*>(lua_touserdata(L, idx));
    if (b == nullptr || lua_objlen(L, idx) < sizeof(Box)) return nullptr;
    return b->magic == kBoxMagic ? b : nullptr;
}

[[noreturn]] void ThrowDestroyed(lua_State* L, int idx, const Box* b);
[[noreturn]] void ThrowWrongType(lua_State* L, int idx, const void* wanted);

// Walks from the held type up to the wanted type. Null when it is not a base.
inline void* CastTo(const Box* b, void* p, const void* wanted) {
    const ClassMeta* m = b->meta;
    while (m->key != wanted) {
        if (m->base == nullptr) return nullptr;
        p = m->upcast(p);
        m = m->base;
    }
    return p;
}

// The typed pointer at idx; nil gives null when allowNil, else an error.
template <class T>
T* ToObject(lua_State* L, int idx, bool allowNil) {
    Box* b = ToBox(L, idx);
    if (b == nullptr) {
        if (allowNil && lua_isnil(L, idx)) return nullptr;
        ThrowWrongType(L, idx, TypeKey<T>());
    }
    void* p = b->Resolve();
    if (p == nullptr) ThrowDestroyed(L, idx, b);
    void* cast = CastTo(b, p, TypeKey<T>());
    if (cast == nullptr) ThrowWrongType(L, idx, TypeKey<T>());
    return static_cast<T*>(cast);
}

template <class T>
bool IsObject(lua_State* L, int idx) {
    Box* b = ToBox(L, idx);
    if (b == nullptr) return false;
    void* p = b->Resolve();
    return p != nullptr && CastTo(b, p, TypeKey<T>()) != nullptr;
}

// The class record of a type in this state (null when not bound).
const ClassMeta* FindMeta(lua_State* L, const void* key);
const ClassMeta* FindMetaByType(lua_State* L, const std::type_info& type);
const ClassMeta* RequireMeta(lua_State* L, const void* key, const std::type_info& type);
// A C++ type's name as scripts would write it: "Sprite" for engine::Sprite,
// "Ostrel.Game.LuaList" for Ostrel::Game::LuaList.
std::string ScriptTypeName(const std::type_info& type);
std::string ScriptTypeNameOfMangled(const char* mangled);

// Pushes the one userdata of the object `identity`, creating it when needed:
// construct(storage, arg) builds the holder in a new box.
void PushBox(lua_State* L, const ClassMeta* meta, void* ptr, const void* identity, const HolderOps* ops,
             std::size_t storageSize, void (*construct)(void* storage, void* arg), void* arg);

}  // namespace detail

// ---------------------------------------------------------------------------
// Holders: the customization point for how a type is kept in Lua. The default
// borrows raw pointers (objects that outlive their Lua use: singletons, facades)
// and shares shared_ptr-managed objects; types that derive from
// std::enable_shared_from_this are shared even when pushed as raw pointers.
// Engine objects specialize HolderTraits to be held by checked handles.
template <class T, class Enable = void>
struct HolderTraits {
    static constexpr bool kHandle = false;
};

namespace detail {

inline const HolderOps kBorrowedOps{nullptr, nullptr};

template <class T>
struct SharedHolder {
    static void Destroy(Box* b) { static_cast<std::shared_ptr<T>*>(b->Storage())->~shared_ptr(); }
    static void Construct(void* storage, void* arg) {
        new (storage) std::shared_ptr<T>(*static_cast<std::shared_ptr<T>*>(arg));
    }
    static inline const HolderOps kOps{nullptr, &Destroy};
};

template <class T>
const void* IdentityOf(T* p) {
    if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<const void*>(p);
    } else {
        return p;
    }
}

// Pushes the object at ptr as a part of the bound object at ownerIdx: it keeps
// that object alive and lives only as long as it does. Without a bound (owned
// or handled) object at ownerIdx it is pushed borrowed.
void PushPart(lua_State* L, const ClassMeta* meta, void* ptr, const void* identity, int ownerIdx);

// Native lists and dictionaries: bound on first use as "List<string>",
// "Dictionary<string,int>" (brevin/core/Collections.h).
template <class C>
struct IsCollection : std::false_type {};
template <class T, class A>
struct IsCollection<std::vector<T, A>> : std::bool_constant<!std::is_same_v<T, std::uint8_t>> {};
template <class K, class V, class C, class A>
struct IsCollection<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsCollection<std::unordered_map<K, V, H, E, A>> : std::true_type {};
template <class C>
void EnsureCollectionBound(lua_State* L);

// The most derived bound type of *p, with the pointer adjusted to it.
template <class T>
std::pair<const ClassMeta*, void*> DynamicMeta(lua_State* L, T* p) {
    if constexpr (IsCollection<T>::value) EnsureCollectionBound<T>(L);
    const ClassMeta* meta = RequireMeta(L, TypeKey<T>(), typeid(T));
    if constexpr (std::is_polymorphic_v<T>) {
        const std::type_info& dyn = typeid(*p);
        if (dyn != typeid(T)) {
            if (const ClassMeta* d = FindMetaByType(L, dyn)) {
                // The complete object starts at the most-derived address.
                return {d, const_cast<void*>(dynamic_cast<const void*>(p))};
            }
        }
    }
    return {meta, static_cast<void*>(const_cast<std::remove_const_t<T>*>(p))};
}

template <class T>
void PushShared(lua_State* L, std::shared_ptr<T> sp) {
    if (!sp) {
        lua_pushnil(L);
        return;
    }
    using U = std::remove_const_t<T>;
    auto [meta, ptr] = DynamicMeta<U>(L, const_cast<U*>(sp.get()));
    std::shared_ptr<void> keep(sp, ptr);  // aliasing: owns sp, points at ptr
    PushBox(L, meta, ptr, IdentityOf<U>(const_cast<U*>(sp.get())), &SharedHolder<void>::kOps,
            sizeof(std::shared_ptr<void>), &SharedHolder<void>::Construct, &keep);
}

template <class T>
void PushPointer(lua_State* L, T* p) {
    using U = std::remove_const_t<T>;
    if (p == nullptr) {
        lua_pushnil(L);
        return;
    }
    if constexpr (HolderTraits<U>::kHandle) {
        HolderTraits<U>::Push(L, const_cast<U*>(p));
    } else if constexpr (requires(U * q) { q->weak_from_this(); }) {
        if (auto sp = const_cast<U*>(p)->weak_from_this().lock()) {
            PushShared<U>(L, std::move(sp));
            return;
        }
        auto [meta, ptr] = DynamicMeta<U>(L, const_cast<U*>(p));
        PushBox(L, meta, ptr, IdentityOf<U>(const_cast<U*>(p)), &kBorrowedOps, 0, nullptr, nullptr);
    } else {
        auto [meta, ptr] = DynamicMeta<U>(L, const_cast<U*>(p));
        PushBox(L, meta, ptr, IdentityOf<U>(const_cast<U*>(p)), &kBorrowedOps, 0, nullptr, nullptr);
    }
}

}  // namespace detail
}  // namespace brevin
