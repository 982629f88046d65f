#pragma once
// Engine objects (everything derived from engine::Object) are held in Lua by a
// checked handle: the userdata keeps an engine::Ref, so a call on an object
// that has been destroyed is a Lua error ("attempt to use a destroyed ..."),
// never a dangling pointer. Included by Object.h; nothing to do for bindings.

#include <type_traits>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace brevin {

namespace detail {
struct HandleHolder {
    static void* Resolve(Box* b) {
        return static_cast<engine::Ref<engine::Object>*>(b->Storage())->Get() != nullptr ? b->ptr : nullptr;
    }
    static void Destroy(Box* b) {
        static_cast<engine::Ref<engine::Object>*>(b->Storage())->~Ref<engine::Object>();
    }
    static void Construct(void* storage, void* arg) {
        new (storage) engine::Ref<engine::Object>(static_cast<engine::Object*>(arg));
    }
    // Two boxes are the same object when their handles are: an address freed by a
    // destroyed object can be taken by a later one.
    static bool Same(const Box* a, const Box* b) {
        using Handle = engine::Ref<engine::Object>;
        return *static_cast<const Handle*>(a->Storage()) == *static_cast<const Handle*>(b->Storage());
    }
    static inline const HolderOps kOps{&Resolve, &Destroy, &Same};
};
}  // namespace detail

template <class T>
struct HolderTraits<T, std::enable_if_t<std::is_base_of_v<engine::Object, T>>> {
    static constexpr bool kHandle = true;
    static void Push(lua_State* L, T* p) {
        if (engine::Ref<engine::Object>(p).Get() == nullptr) {
            lua_pushnil(L);  // already destroyed: scripts see nil
            return;
        }
        auto [meta, ptr] = detail::DynamicMeta<T>(L, p);
        detail::PushBox(L, meta, ptr, detail::IdentityOf<T>(p), &detail::HandleHolder::kOps,
                        sizeof(engine::Ref<engine::Object>), &detail::HandleHolder::Construct,
                        static_cast<engine::Object*>(p));
    }
};

template <class T>
struct Stack<engine::Ref<T>> {
    static constexpr bool kIsValue = false;
    using BoundType = std::remove_const_t<T>;
    static engine::Ref<T> Get(lua_State* L, int idx) { return engine::Ref<T>(Stack<T*>::Get(L, idx)); }
    static bool Is(lua_State* L, int idx) { return Stack<T*>::Is(L, idx); }
    static void Push(lua_State* L, const engine::Ref<T>& r) { Stack<T*>::Push(L, r.Get()); }
};

}  // namespace brevin
