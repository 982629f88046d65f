#pragma once
// Shaders by name. Only the built-in shaders that the app's code asks for by
// name exist; Find gives null for any other name. Nothing is compiled or drawn.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Shader {
public:
    // The engine's built-in unlit shader that draws vertex colours.
    static constexpr std::string_view kInternalColored = "Hidden/Internal-Colored";

    static std::shared_ptr<const Shader> Find(std::string_view name);
    const std::string& name() const { return name_; }

    explicit Shader(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
};

}  // namespace engine
