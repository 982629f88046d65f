/*
 * Deep-copies a live object tree in steps driven by Run: Build makes inactive objects with their
 * components, CopyFields fills those, the root is placed if needed, and Activate gives the copies
 * their originals' active flags. The map from originals to copies, complete once Build returns,
 * lets the field copiers redirect references within the tree. CopyComponent copies the whole
 * object as well and finds its result through the same map.
 */
#include "engine/scene/ObjectCopier.h"

#include <unordered_map>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Guard.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ComponentCopies.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

class Copier final : public CopyContext {
public:
    // Anything outside the copied tree, null included, comes back unchanged, which is what keeps
    // outside references as they were.
    Object* MapObject(Object* original) const override {
        const auto it = copies_.find(original);
        return it == copies_.end() ? original : it->second;
    }

    // Pre-order, so the root is objects_[0]; Activate relies on that.
    GameObject* Build(const GameObject& original, Transform* parent, bool isRoot) {
        GameObject* go = GameObject::Create(isRoot ? original.name() + "(Clone)" : original.name());
        go->SetActive(false);
        if (parent) go->transform()->SetParent(parent, false);
        go->set_layer(original.layer());
        // The const_cast serves only to form the map's key type; the original is not changed
        // through it.
        copies_[const_cast<GameObject*>(&original)] = go;
        objects_.push_back({&original, go});
        const auto& table = ComponentCopies::Instance();
        for (std::size_t i = 0; i < original.componentCount(); ++i) {
            Component* from = original.componentAt(i);
            const ComponentCopies::Entry* entry = table.Find(*from);
            if (!entry) {
                Debug::LogError("Instantiate: " + from->TypeName() + " on '" + original.name() +
                                "' has no copy; the copy is made without it");
                continue;
            }
            Component* to = entry->add(*go);
            if (!to) continue;  // reported by AddComponent
            copies_[from] = to;
            components_.push_back({from, to, entry});
        }
        Transform* t = original.transform();
        for (int i = 0; i < t->childCount(); ++i)
            Build(*t->GetChild(i)->gameObject(), go->transform(), false);
        return go;
    }

    void CopyFields() {
        for (const auto& c : components_) {
            Component* to = c.to.Get();
            if (!to) continue;
            // The enabled flag is carried over here, apart from the entry's own copy. The
            // static_cast relies on the entry having added a Behaviour for a Behaviour.
            if (auto* b = dynamic_cast<const Behaviour*>(c.from))
                static_cast<Behaviour*>(to)->set_enabled(b->enabled());
            RunGuarded(
                [&] { c.entry->copy(*c.from, *to, *this); },
                [&] { return "Instantiate: copy of " + c.from->TypeName() + " on '" + to->name() + "'"; });
        }
    }

    // Children first (their parents are still inactive, so nothing wakes),
    // then the root: the whole copy wakes in hierarchy order.
    void Activate() {
        // The test reads i before lowering it: with three objects the body runs for 2 and 1, and
        // index 0, the root, is left for the step below.
        for (std::size_t i = objects_.size(); i-- > 1;)
            if (auto* go = objects_[i].copy.Get()) go->SetActive(objects_[i].original->activeSelf());
        if (!objects_.empty())
            if (auto* go = objects_[0].copy.Get()) go->SetActive(objects_[0].original->activeSelf());
    }

private:
    // Originals are held as plain pointers and must outlive the copying; copies are held by Ref
    // because they may be destroyed on the way.
    struct ObjectPair {
        const GameObject* original;
        Ref<GameObject> copy;
    };
    struct ComponentPair {
        const Component* from;
        Ref<Component> to;
        const ComponentCopies::Entry* entry;
    };
    std::unordered_map<Object*, Object*> copies_;
    std::vector<ObjectPair> objects_;
    std::vector<ComponentPair> components_;
};

}  // namespace

namespace {

// Builds, copies, places and activates; `found` gets the copy of `wanted`
// (an object or component of the tree) as it stands after activation.
GameObject* Run(const GameObject& original, Transform* parent, bool worldPositionStays, Object* wanted,
                Ref<Object>* found) {
    Copier copier;
    GameObject* root = copier.Build(original, parent, true);
    Ref<GameObject> keep(root);
    // Looked up before the fields are copied, but held as a Ref, so a copy destroyed later reads
    // as null.
    if (found) *found = Ref<Object>(copier.MapObject(wanted));
    copier.CopyFields();
    // Comes after CopyFields so that copied transform fields cannot overwrite the placement, and
    // before Activate so that Awake sees it.
    if (parent == nullptr || worldPositionStays) {
        Transform* from = original.transform();
        Transform* to = root->transform();
        const Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
        // Turns world scale into local scale per axis: world 6 under a parent scale of 2 gives 3.
        // A parent scale of 0 gives 0 instead of dividing by it.
        auto divide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
        const Vector3 world = from->lossyScale();
        to->set_position(from->position());
        to->set_rotation(from->rotation());
        to->set_localScale(
            {divide(world.x, parentScale.x), divide(world.y, parentScale.y), divide(world.z, parentScale.z)});
    }
    copier.Activate();
    return keep.Get();
}

}  // namespace

GameObject* ObjectCopier::Copy(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (original == nullptr) return nullptr;
    return Run(*original, parent, worldPositionStays, nullptr, nullptr);
}

Component* ObjectCopier::CopyComponent(const Component* original, Transform* parent,
                                       bool worldPositionStays) {
    if (original == nullptr) return nullptr;
    Ref<Object> found;
    // The returned root is not needed; the wanted component's copy comes back through `found`.
    Run(*original->gameObject(), parent, worldPositionStays, const_cast<Component*>(original), &found);
    // The original itself when its class has no copy: that is no copy of it.
    Object* copy = found.Get();
    return copy == original ? nullptr : dynamic_cast<Component*>(copy);
}

}  // namespace engine
