#pragma once
// The Java bridge stand-in that tests drive: classes exist once added, static
// fields and method answers are set by the test; every call is recorded with
// its class, method and arguments in order. Anything not set up throws
// JavaException, as a device would.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/sdk/core/CallRecorder.h"
#include "engine/sdk/device/JavaBridge.h"

namespace engine::sdk {

class RecordingJavaBridge : public JavaBridge, public CallRecorder {
public:
    using Answer = std::function<JavaValue(const std::vector<JavaValue>&)>;

    // Test side. Instance methods are set per class of the object.
    void AddClass(const std::string& name);
    void SetStatic(const std::string& className, const std::string& field, JavaValue value);
    void OnStatic(const std::string& className, const std::string& method, Answer answer);
    void OnCall(const std::string& className, const std::string& method, Answer answer);
    // A new object of a class (as a Java method would return one).
    JavaObjectPtr MakeObject(const std::string& className);

    JavaObjectPtr FindClass(const std::string& name) override;
    JavaValue GetStatic(const JavaObjectPtr& cls, const std::string& field) override;
    JavaObjectPtr NewObject(const JavaObjectPtr& cls, const std::vector<JavaValue>& args) override;
    JavaValue CallStatic(const JavaObjectPtr& cls, const std::string& method,
                         const std::vector<JavaValue>& args) override;
    JavaValue Call(const JavaObjectPtr& object, const std::string& method,
                   const std::vector<JavaValue>& args) override;

private:
    std::vector<std::string> ArgTexts(const std::string& first, const std::string& second,
                                      const std::vector<JavaValue>& args) const;
    std::set<std::string> classes_;
    std::map<std::pair<std::string, std::string>, JavaValue> statics_;
    std::map<std::pair<std::string, std::string>, Answer> staticMethods_;
    std::map<std::pair<std::string, std::string>, Answer> methods_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine::sdk
