/*
 * Wraps a scene object and then binds fields; wrapping comes first because the binding starts from
 * the wrapped object.
 */
#include "framework/objects/GoReference.h"

#include "framework/objects/GoUtil.h"

namespace Ostrel::Framework {

void GoReference::M_reflect(engine::GameObject* _gameobject) {
    Wrap(_gameobject);
    GoUtil::SetGoReference(*this);
}

const GoReference::Fields& GoReference::GoFields() const {
    static const Fields none;
    return none;
}

}  // namespace Ostrel::Framework
