/*
 * Answers a component's transform, name and scene through its game object; only OwnerScene accepts
 * a component that has no object yet.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"

namespace engine {

Transform* Component::transform() const {
    return gameObject_->transform();
}

const std::string& Component::name() const {
    return gameObject_->name();
}

void Component::set_name(std::string name) {
    gameObject_->set_name(std::move(name));
}

Scene* Component::OwnerScene() const {
    return gameObject_ ? gameObject_->scene() : nullptr;
}

}  // namespace engine
