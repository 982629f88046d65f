/*
 * Turns the mangled name of a type_info into readable text with the C++ ABI demangler, then either
 * writes dots for the scope marks or cuts the leading namespaces.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

namespace {
std::string Demangled(const std::type_info& type) {
    int status = 0;
    // The demangler returns a malloc'd buffer, so it is released with free; if it fails, the raw
    // name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return (status == 0 && demangled) ? demangled.get() : type.name();
}
}  // namespace

std::string DottedTypeName(const std::type_info& type) {
    std::string full = Demangled(type);
    std::string out;
    out.reserve(full.size());
    for (std::size_t i = 0; i < full.size(); ++i) {
        if (full.compare(i, 2, "::") == 0) {
            out += '.';
            ++i;
        } else {
            out += full[i];
        }
    }
    return out;
}

std::string ShortTypeName(const std::type_info& type) {
    std::string full = Demangled(type);
    // Cut the namespace of the outermost name only (template arguments keep theirs).
    std::size_t end = full.find('<');
    // Searching backwards from the first '<' turns a::B<c::D> into B<c::D>.
    std::size_t cut = full.rfind("::", end == std::string::npos ? std::string::npos : end);
    return cut == std::string::npos ? full : full.substr(cut + 2);
}

}  // namespace engine
