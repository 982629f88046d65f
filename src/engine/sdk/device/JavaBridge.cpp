/*
 * Supplies a Java bridge whose calls all throw JavaException, and writes Java values as text. Each
 * call names what it was asked for in the message, then goes through one throwing helper.
 */
#include "engine/sdk/device/JavaBridge.h"

namespace engine::sdk {
namespace {

// Being noreturn lets the overrides below end without a return value. FindClass("a.B") throws
// "Java class a.B not found: this device has no Java bridge".
[[noreturn]] void NoJava(const std::string& what) {
    throw JavaException(what + ": this device has no Java bridge");
}

class NoJavaBridge : public JavaBridge {
public:
    JavaObjectPtr FindClass(const std::string& name) override { NoJava("Java class " + name + " not found"); }
    JavaValue GetStatic(const JavaObjectPtr&, const std::string& field) override {
        NoJava("Java static field " + field + " not found");
    }
    JavaObjectPtr NewObject(const JavaObjectPtr&, const std::vector<JavaValue>&) override {
        NoJava("Java object cannot be made");
    }
    JavaValue CallStatic(const JavaObjectPtr&, const std::string& method,
                         const std::vector<JavaValue>&) override {
        NoJava("Java method " + method + " not found");
    }
    JavaValue Call(const JavaObjectPtr&, const std::string& method, const std::vector<JavaValue>&) override {
        NoJava("Java method " + method + " not found");
    }
};

}  // namespace

std::string JavaValueText(const JavaValue& value) {
    // One overload per alternative of JavaValue, so no value is converted to another type first.
    // The suffixes keep the numeric types apart: int 5 gives 5, std::int64_t 5 gives 5L.
    struct Writer {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(std::int64_t i) const { return std::to_string(i) + "L"; }
        std::string operator()(float f) const { return std::to_string(f) + "f"; }
        std::string operator()(double d) const { return std::to_string(d); }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(const JavaObjectPtr& o) const {
            // A null object pointer is a different alternative from monostate, yet both read as
            // null.
            if (!o) return "null";
            // Class a.B with id 0 gives <a.B>; an object of it with id 7 gives <a.B#7>.
            return "<" + o->className + (o->isClass() ? "" : "#" + std::to_string(o->id)) + ">";
        }
    };
    return std::visit(Writer{}, value);
}

std::shared_ptr<JavaBridge> JavaBridge::MakeDefault() {
    return std::make_shared<NoJavaBridge>();
}

}  // namespace engine::sdk
