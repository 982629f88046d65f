#pragma once
// A Unit that wraps a scene object: its transform and, for a UI object, its
// rectangle transform. The name and the active flag are the object's. With
// nothing wrapped (or the object gone) the name follows Unit's rule and the
// object reads as inactive.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/objects/Unit.h"

namespace Ostrel::Framework {

class UnitGo : public Unit {
public:
    UnitGo() = default;
    explicit UnitGo(engine::GameObject* _gameobject);

    engine::GameObject* gameObject() const { return p_gameObject.Get(); }
    engine::Transform* transform() const { return p_transform.Get(); }
    // Null for an object that is not a UI object.
    engine::RectTransform* rectTransform() const { return p_rectransform.Get(); }

    std::string Name() const override;
    // Renames the wrapped object (and keeps the name for when it has gone).
    void set_Name(const std::string& value) override;
    virtual void set_Activity(bool value);
    virtual bool Activity() const;

    void ClearGoReference();

protected:
    // Wraps the object (null wraps nothing): name, transform, rectangle transform.
    void Wrap(engine::GameObject* _gameobject);

    engine::Ref<engine::GameObject> p_gameObject;
    engine::Ref<engine::Transform> p_transform;
    engine::Ref<engine::RectTransform> p_rectransform;
};

}  // namespace Ostrel::Framework
