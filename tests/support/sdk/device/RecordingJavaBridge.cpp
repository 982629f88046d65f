/*
 * Answers Java calls from tables keyed by class name and member name. The test fills the tables
 * first; the bridge calls then record themselves, look up their entry and return the stored value
 * or run the stored answer. Recording comes before the lookup, so calls that end in a
 * JavaException appear in the log too.
 */
#include "support/sdk/device/RecordingJavaBridge.h"

#include <memory>

namespace engine::sdk {

void RecordingJavaBridge::AddClass(const std::string& name) {
    classes_.insert(name);
}

void RecordingJavaBridge::SetStatic(const std::string& className, const std::string& field, JavaValue value) {
    // Registering the class here means FindClass succeeds without a separate AddClass. Setting the
    // same field again replaces its value.
    AddClass(className);
    statics_[{className, field}] = std::move(value);
}

void RecordingJavaBridge::OnStatic(const std::string& className, const std::string& method, Answer answer) {
    AddClass(className);
    staticMethods_[{className, method}] = std::move(answer);
}

void RecordingJavaBridge::OnCall(const std::string& className, const std::string& method, Answer answer) {
    // Unlike OnStatic, this does not register the class: Call looks only at the object's class
    // name, so objects from MakeObject work without it, but FindClass would still throw.
    methods_[{className, method}] = std::move(answer);
}

JavaObjectPtr RecordingJavaBridge::MakeObject(const std::string& className) {
    // Ids count up from 1, so two objects of one class stay distinguishable.
    return std::make_shared<JavaObject>(JavaObject{className, nextId_++});
}

std::vector<std::string> RecordingJavaBridge::ArgTexts(const std::string& first, const std::string& second,
                                                       const std::vector<JavaValue>& args) const {
    std::vector<std::string> texts{first, second};
    for (const auto& a : args) texts.push_back(JavaValueText(a));
    return texts;
}

JavaObjectPtr RecordingJavaBridge::FindClass(const std::string& name) {
    Record("FindClass", {name});
    if (!classes_.count(name)) throw JavaException("Java class " + name + " not found");
    // Class handles carry id 0, which MakeObject never hands out from its counter's start at 1.
    return std::make_shared<JavaObject>(JavaObject{name, 0});
}

JavaValue RecordingJavaBridge::GetStatic(const JavaObjectPtr& cls, const std::string& field) {
    Record("GetStatic", {cls->className, field});
    auto it = statics_.find({cls->className, field});
    if (it == statics_.end())
        throw JavaException("Java static field " + cls->className + "." + field + " not found");
    return it->second;
}

JavaObjectPtr RecordingJavaBridge::NewObject(const JavaObjectPtr& cls, const std::vector<JavaValue>& args) {
    std::vector<std::string> texts{cls->className};
    for (const auto& a : args) texts.push_back(JavaValueText(a));
    Record("NewObject", texts);
    // The class name is taken from the handle without consulting classes_, and no constructor
    // answer exists: the arguments are only recorded.
    return MakeObject(cls->className);
}

JavaValue RecordingJavaBridge::CallStatic(const JavaObjectPtr& cls, const std::string& method,
                                          const std::vector<JavaValue>& args) {
    Record("CallStatic", ArgTexts(cls->className, method, args));
    auto it = staticMethods_.find({cls->className, method});
    if (it == staticMethods_.end())
        throw JavaException("Java static method " + cls->className + "." + method + " not found");
    // An empty Answer is allowed and yields a default JavaValue, which suits methods whose result
    // does not matter.
    return it->second ? it->second(args) : JavaValue{};
}

JavaValue RecordingJavaBridge::Call(const JavaObjectPtr& object, const std::string& method,
                                    const std::vector<JavaValue>& args) {
    // The log shows the object's own text, while the lookup below uses its class name, so one
    // answer serves all instances of a class.
    Record("Call", ArgTexts(JavaValueText(object), method, args));
    auto it = methods_.find({object->className, method});
    if (it == methods_.end())
        throw JavaException("Java method " + object->className + "." + method + " not found");
    return it->second ? it->second(args) : JavaValue{};
}

}  // namespace engine::sdk
