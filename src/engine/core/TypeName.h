#pragma once
// Readable class names for messages: the demangled name without its namespaces
// ("engine::Transform" -> "Transform").

#include <string>
#include <typeinfo>

namespace engine {

std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace engine
