#pragma once
// Readable class names for messages: the demangled name without its namespaces
// ("engine::Transform" -> "Transform").

#include <string>
#include <typeinfo>

namespace engine {

std::string ShortTypeName(const std::type_info& type);
// The full name with dots between its parts, as scripts and logs show a
// class ("Ostrel::Framework::Unit" -> "Ostrel.Framework.Unit").
std::string DottedTypeName(const std::type_info& type);

template <class T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace engine
