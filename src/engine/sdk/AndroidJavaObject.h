#pragma once
// Java objects and classes for native code, over the installed Java bridge:
//
//   engine::sdk::AndroidJavaClass player(JavaBridge::PlayerClass);
//   auto activity = player.GetStatic<AndroidJavaObject>("currentActivity");
//   std::string name = activity.Call<std::string>("getPackageName");
//   AndroidJavaClass("com.example.Util").CallStatic("Run", activity, 5);
//
// Arguments go in the order given. A missing class, field or method, or a
// result of another type than asked, throws JavaException.

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/sdk/JavaBridge.h"

namespace engine::sdk {

class AndroidJavaObject {
public:
    AndroidJavaObject() = default;
    explicit AndroidJavaObject(JavaObjectPtr handle) : handle_(std::move(handle)) {}
    // Constructs an object of the class with the arguments.
    template <class... A>
    static AndroidJavaObject New(const std::string& className, const A&... args) {
        auto bridge = JavaBridge::Current();
        return AndroidJavaObject(bridge->NewObject(bridge->FindClass(className), {ToJava(args)...}));
    }

    template <class R = void, class... A>
    R Call(const std::string& method, const A&... args) const {
        return FromJava<R>(JavaBridge::Current()->Call(Checked(), method, {ToJava(args)...}), method);
    }

    const JavaObjectPtr& handle() const { return handle_; }
    bool isNull() const { return !handle_; }

    template <class A>
    static JavaValue ToJava(const A& a) {
        if constexpr (std::is_same_v<A, AndroidJavaObject> || std::is_base_of_v<AndroidJavaObject, A>)
            return a.handle();
        else if constexpr (std::is_convertible_v<A, std::string> && !std::is_same_v<A, bool>)
            return std::string(a);
        else
            return a;
    }

    template <class R>
    static R FromJava(const JavaValue& value, const std::string& what) {
        if constexpr (std::is_void_v<R>) {
            return;
        } else if constexpr (std::is_same_v<R, AndroidJavaObject>) {
            if (std::holds_alternative<std::monostate>(value)) return AndroidJavaObject();
            if (const auto* o = std::get_if<JavaObjectPtr>(&value)) return AndroidJavaObject(*o);
            throw JavaException(what + " did not give an object");
        } else {
            if (const auto* v = std::get_if<R>(&value)) return *v;
            throw JavaException(what + " gave " + JavaValueText(value) + ", not the type asked for");
        }
    }

protected:
    const JavaObjectPtr& Checked() const {
        if (!handle_) throw JavaException("call on a null Java object");
        return handle_;
    }

private:
    JavaObjectPtr handle_;
};

class AndroidJavaClass : public AndroidJavaObject {
public:
    // Looks the class up (throws when it does not exist).
    explicit AndroidJavaClass(const std::string& className)
        : AndroidJavaObject(JavaBridge::Current()->FindClass(className)) {}

    template <class R>
    R GetStatic(const std::string& field) const {
        return FromJava<R>(JavaBridge::Current()->GetStatic(Checked(), field), field);
    }
    template <class R = void, class... A>
    R CallStatic(const std::string& method, const A&... args) const {
        return FromJava<R>(JavaBridge::Current()->CallStatic(Checked(), method, {ToJava(args)...}), method);
    }
};

}  // namespace engine::sdk
