/*
 * Walks a transform's direct children and hands the game objects whose names contain the given
 * text to the engine's Destroy.
 */
#include "framework/extend/TransformExtension.h"

#include <stdexcept>

void TransformExtension::DestroyChildren(engine::Transform* trans, std::string_view batchChildName) {
    if (trans == nullptr)
        throw std::invalid_argument("TransformExtension.DestroyChildren: the transform is missing");
    // Counting down keeps the indices still to come valid should the list shrink; without children
    // the loop starts at -1 and ends.
    for (int i = trans->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = trans->GetChild(i)->gameObject();
        if (child->name().find(batchChildName) != std::string::npos) engine::Object::Destroy(child);
    }
}

void TransformExtension::DestroyChildren(engine::Transform* trans) {
    DestroyChildren(trans, "");
}
