#include "ui/helpers/UIRotationFixChildState.h"

#include "engine/scene/GameObject.h"

void UIRotationFixChildState::OnEnable() {
    if (resetRotationOnEnable)
        if (auto* parent = parentTransform.Get()) parent->set_localRotation(engine::Quaternion::identity());
    transform()->set_localRotation(engine::Quaternion::identity());
}

void UIRotationFixChildState::Update() {
    engine::RectTransform* parent = parentTransform.Get();
    if (parent == nullptr) return;
    p_rotation = parent->localEulerAngles();
    transform()->set_localEulerAngles(engine::Vector3(0.0f, 0.0f, -p_rotation.z));
}
