/*
 * Stores a name and, while it is empty, reports the class name instead.
 */
#include "framework/objects/Unit.h"

#include <typeinfo>

#include "engine/core/TypeName.h"

namespace Ostrel::Framework {

std::string Unit::Name() const {
    if (!name.empty()) return name;
    // The dereferenced polymorphic object gives typeid its run-time class, so subclasses need no
    // override.
    return engine::DottedTypeName(typeid(*this));
}

void Unit::set_Name(const std::string& value) {
    name = value;
}

}  // namespace Ostrel::Framework
