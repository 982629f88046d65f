/*
 * Ties a named unit to a scene object through weakly assumed handles: reads and writes go to the
 * object while its handle still resolves, and otherwise fall back to the stored name or do
 * nothing.
 */
#include "framework/objects/UnitGo.h"

namespace Ostrel::Framework {

UnitGo::UnitGo(engine::GameObject* _gameobject) {
    Wrap(_gameobject);
}

void UnitGo::Wrap(engine::GameObject* _gameobject) {
    p_gameObject = _gameobject;
    p_transform = _gameobject != nullptr ? _gameobject->transform() : nullptr;
    p_rectransform =
        _gameobject != nullptr ? dynamic_cast<engine::RectTransform*>(_gameobject->transform()) : nullptr;
    // This copy is what Name() falls back on once the object is gone.
    name = _gameobject != nullptr ? _gameobject->name() : std::string();
}

std::string UnitGo::Name() const {
    if (engine::GameObject* go = p_gameObject.Get()) return go->name();
    return Unit::Name();
}

void UnitGo::set_Name(const std::string& value) {
    if (engine::GameObject* go = p_gameObject.Get()) go->set_name(value);
    Unit::set_Name(value);
}

void UnitGo::set_Activity(bool value) {
    if (engine::GameObject* go = p_gameObject.Get()) go->SetActive(value);
}

bool UnitGo::Activity() const {
    engine::GameObject* go = p_gameObject.Get();
    return go != nullptr && go->activeSelf();
}

// The stored name stays, so Name() goes on returning it after the handles are emptied.
void UnitGo::ClearGoReference() {
    p_gameObject = nullptr;
    p_transform = nullptr;
    p_rectransform = nullptr;
}

}  // namespace Ostrel::Framework
