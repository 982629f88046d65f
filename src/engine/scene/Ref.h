#pragma once
// A checked handle to a scene object: the object's handle slot and generation.
// It never dangles: once the object is destroyed, Get() returns null, the handle
// compares equal to nullptr, and `->` / `*` throw MissingReferenceError naming
// the type. Hold Ref<T> (not raw pointers) across frames.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/core/TypeName.h"
#include "engine/scene/MissingReferenceError.h"
#include "engine/scene/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: implicit like a pointer
    Ref(T* object) {        // NOLINT: implicit like a pointer
        if (object != nullptr) {
            slot_ = object->handleSlot();
            generation_ = object->handleGeneration();
        }
    }
    template <class U>
    requires(std::is_base_of_v<T, U> && !std::is_same_v<T, U>) Ref(const Ref<U>& other)
        : slot_(other.slot_), generation_(other.generation_) {}  // NOLINT

    // The object, or null once destroyed (or when never set).
    T* Get() const { return static_cast<T*>(Object::FromHandle(slot_, generation_)); }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    // True when the handle was set at some point (even if the object is gone).
    bool assigned() const { return slot_ != 0; }

    // The same object seen as another type, or an empty handle when it is not one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    // Identity: two handles are equal when they name the same object (a stale
    // handle equals only copies of itself). Against nullptr: null when gone.
    friend bool operator==(const Ref& a, const Ref& b) {
        return a.slot_ == b.slot_ && a.generation_ == b.generation_;
    }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    std::uint64_t key() const { return (static_cast<std::uint64_t>(generation_) << 32) | slot_; }

private:
    template <class U>
    friend class Ref;

    T* Checked() const {
        T* p = Get();
        if (p == nullptr) throw MissingReferenceError(ShortTypeName<T>(), slot_ == 0);
        return p;
    }

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& r) const noexcept {
        return std::hash<std::uint64_t>()(r.key());
    }
};
