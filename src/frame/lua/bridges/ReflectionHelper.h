#pragma once
// Lets scripts reach bound members by name: add components and wire UI events
// by class and member names, call methods, read and write fields (bound
// properties), and create instances. Everything goes through the state's
// class registry, so a script reaches only what the binding offers. Classes
// are found by their full bound name ("DravikGame.LuaBehaviour", "Button").
// Every operation reports any failure (no such class, component, method or
// field; an ambiguous method name; a failed conversion; an argument count
// that does not fit) through Util.LogError with its full text and gives
// nothing. Main thread only.

#include <string>
#include <vector>

#include "brevin/core/state/LuaFunction.h"

namespace brevin {
class State;
}
namespace engine {
class Component;
class GameObject;
}  // namespace engine

class ReflectionHelper {
public:
    // reType "float", "string" or "bool": a listener with that argument calling
    // luafunc(obj, value); anything else: one without arguments calling luafunc(obj).
    static void AddUIEventListener(brevin::State& state, engine::GameObject* obj,
                                   const std::string& componentName, const std::string& eventName,
                                   const brevin::LuaFunction& luafunc, const std::string& reType);
    static engine::Component* AddComponent(brevin::State& state, engine::GameObject* obj,
                                           const std::string& componentName);
    // A parameter that takes an object gets nil; the others get the value,
    // converted as any bound call converts.
    static brevin::Value UseMethod(brevin::State& state, const brevin::Value& obj,
                                   const std::string& methodName, const std::vector<brevin::Value>& values);
    static brevin::Value UseStaticMethod(brevin::State& state, const std::string& className,
                                         const std::string& methodName,
                                         const std::vector<brevin::Value>& values);
    static void SetField(brevin::State& state, const brevin::Value& obj, const std::string& fieldName,
                         const brevin::Value& value);
    static brevin::Value GetField(brevin::State& state, const brevin::Value& obj,
                                  const std::string& fieldName);
    // Also through a constructor scripts cannot call.
    static brevin::Value CreateInstance(brevin::State& state, const std::string& className);
};
