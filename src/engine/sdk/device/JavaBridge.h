#pragma once
// Port of the engine's Android Java bridge: classes by name, static fields,
// construction, static and instance calls, and the player class whose static
// field "currentActivity" holds the current activity. A failing call (missing
// class, field or method, or an exception on the Java side) throws
// JavaException. The default is a device without Java: no class exists, so
// every call throws. Main thread.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>
#include "engine/sdk/core/SdkSlot.h"

namespace engine::sdk {

// A Java class or object as the bridge hands it out.
struct JavaObject {
    std::string className;
    std::uint64_t id = 0;  // 0 for a class handle
    bool isClass() const { return id == 0; }
};
using JavaObjectPtr = std::shared_ptr<const JavaObject>;

// A Java argument or result: null, a primitive, a string or an object.
using JavaValue =
    std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, JavaObjectPtr>;
// The value as the recordings and error messages write it ("text" quoted, objects as <class#id>).
std::string JavaValueText(const JavaValue& value);

class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JavaBridge : public SdkPort<JavaBridge> {
public:
    // The engine's player class and its field holding the current activity.
    static constexpr const char* PlayerClass = "com.dravik.engine.PlayerActivity";
    static constexpr const char* CurrentActivityField = "currentActivity";

    virtual ~JavaBridge() = default;
    virtual JavaObjectPtr FindClass(const std::string& name) = 0;
    virtual JavaValue GetStatic(const JavaObjectPtr& cls, const std::string& field) = 0;
    virtual JavaObjectPtr NewObject(const JavaObjectPtr& cls, const std::vector<JavaValue>& args) = 0;
    virtual JavaValue CallStatic(const JavaObjectPtr& cls, const std::string& method,
                                 const std::vector<JavaValue>& args) = 0;
    virtual JavaValue Call(const JavaObjectPtr& object, const std::string& method,
                           const std::vector<JavaValue>& args) = 0;

    // The device default (see SdkPort for Current and Install).
    static std::shared_ptr<JavaBridge> MakeDefault();
};

}  // namespace engine::sdk
