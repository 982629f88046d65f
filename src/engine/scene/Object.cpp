#include "engine/scene/Object.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// The handle table: one slot per live object, reused after the object goes with
// a higher generation, so stale handles never match. Slot 0 is the null handle.
// Main thread only, like the rest of the scene.
struct HandleTable {
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots{Slot{}};
    std::vector<std::uint32_t> free;
    int nextInstanceId = 1;
};

HandleTable& Table() {
    static HandleTable* table = new HandleTable();  // outlives every static object
    return *table;
}

}  // namespace

Object::Object() {
    HandleTable& t = Table();
    instanceId_ = t.nextInstanceId++;
    if (!t.free.empty()) {
        slot_ = t.free.back();
        t.free.pop_back();
    } else {
        slot_ = static_cast<std::uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    t.slots[slot_].object = this;
    generation_ = t.slots[slot_].generation;
}

Object::~Object() {
    HandleTable& t = Table();
    HandleTable::Slot& s = t.slots[slot_];
    s.object = nullptr;
    ++s.generation;
    t.free.push_back(slot_);
}

Object* Object::FromHandle(std::uint32_t slot, std::uint32_t generation) {
    if (slot == 0) return nullptr;
    const HandleTable& t = Table();
    if (slot >= t.slots.size()) return nullptr;
    const HandleTable::Slot& s = t.slots[slot];
    return s.generation == generation ? s.object : nullptr;
}

std::string Object::TypeName() const {
    return ShortTypeName(typeid(*this));
}

void Object::Destroy(Object* obj, float delay) {
    if (obj == nullptr) return;
    if (Scene* scene = obj->OwnerScene()) scene->QueueDestroy(obj, delay);
}

void Object::DestroyImmediate(Object* obj) {
    if (obj == nullptr) return;
    if (Scene* scene = obj->OwnerScene()) scene->DestroyNow(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (obj == nullptr) return;
    if (Scene* scene = obj->OwnerScene()) scene->MarkPersistent(obj);
}

}  // namespace engine
