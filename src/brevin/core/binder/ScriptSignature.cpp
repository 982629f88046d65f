/*
 * Turns C++ types into the names shown in the API reference. A label only wraps the mangled name
 * in marks; the text functions demangle it and map it to a script word, or strip its wrappers.
 */
#include "brevin/core/binder/ScriptSignature.h"

#include "brevin/core/binder/Object.h"

namespace brevin::detail {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// "Ref<GameObject>" -> "GameObject"; other texts as they are.
std::string Unwrap(std::string name, std::string_view wrapper) {
    // The wrapper includes its opening bracket, so one more character is dropped for the closing
    // one: 15 - 4 - 1 leaves the 10 of "GameObject".
    if (StartsWith(name, wrapper) && name.back() == '>')
        return name.substr(wrapper.size(), name.size() - wrapper.size() - 1);
    return name;
}

}  // namespace

std::string ScriptTypeLabel(const std::type_info& type) {
    return std::string(1, kTypeMarkBegin) + type.name() + kTypeMarkEnd;
}

std::string ScriptTypeText(const std::type_info& type) {
    return ScriptTypeTextOfMangled(type.name());
}

std::string ScriptTypeTextOfMangled(const std::string& mangled) {
    std::string name = ScriptTypeNameOfMangled(mangled.c_str());
    if (StartsWith(name, "std.function<") || name == "brevin.LuaFunction") return "function";
    if (name == "brevin.Value" || name == "brevin.LuaRef" || name == "brevin.LuaTable") return "any";
    if (name == "brevin.ParamArray" || name == "brevin.VarArgs") return "...";
    if (StartsWith(name, "std.__cxx11.basic_string<")) return "string";
    // Unwrapping comes before the prefix test, which looks only at the start: "Ref<engine.Sprite>"
    // becomes "engine.Sprite", then "Sprite".
    name = Unwrap(std::move(name), "Ref<");
    name = Unwrap(std::move(name), "std.shared_ptr<");
    // A handle's element was demangled with its namespace.
    if (StartsWith(name, "engine.")) name.erase(0, 7);
    return name;
}

}  // namespace brevin::detail
