/*
 * Lets scripts reach bound classes by name: add components, hook UI events, call methods, read and
 * write fields, create instances. A class name goes through the registry and a live object through
 * its box; both lead to a ClassMeta, whose functions are searched up the base chain. The function
 * found is called through Lua like any other bound function. Helpers report trouble by throwing,
 * and each public entry runs its body inside Guarded, which logs the message and returns an empty
 * result. A script therefore sees nil or nothing, not an error.
 */
#include "frame/lua/bridges/ReflectionHelper.h"

#include <exception>
#include <stdexcept>

#include "brevin/core/binder/Function.h"
#include "brevin/core/state/State.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/events/UIEvent.h"
#include "frame/util/Util.h"

namespace {

using brevin::ClassMeta;
using brevin::Value;
using brevin::detail::Function;

// The class by name: the registry holds the app's own classes under their full names.
const ClassMeta& FindClass(brevin::State& state, const std::string& name) {
    if (const ClassMeta* meta = state.registry().Find(name)) return *meta;
    throw std::invalid_argument("no class named \"" + name + "\"");
}

// The bound class of a live object value.
const ClassMeta& ClassOf(brevin::State& state, const Value& obj) {
    lua_State* L = state.L();
    obj.Push(L);
    brevin::Box* box = brevin::detail::ToBox(L, -1);
    const bool live = box != nullptr && box->Resolve() != nullptr;
    // Liveness is read while the value is still on the stack, and the pop comes before both
    // throws, so the stack stays balanced whichever way this ends.
    lua_pop(L, 1);
    if (box == nullptr) throw std::invalid_argument("the object is not a bound object");
    if (!live) throw std::invalid_argument("the object has been destroyed");
    return *box->meta;
}

// The member function of that slot and name on the class or its bases.
using Slot = brevin::detail::MemberSlot;

const Function* FindFunction(const ClassMeta& meta, Slot slot, const std::string& name) {
    const brevin::detail::MemberKey key{slot, name};
    // Walks from the class itself towards its root, so a member declared on a subclass hides one
    // of the same slot and name on a base.
    for (const ClassMeta* m = &meta; m != nullptr; m = m->base) {
        auto it = m->functions.find(key);
        if (it != m->functions.end()) return it->second;
    }
    return nullptr;
}

constexpr Slot kMethod = Slot::Method, kGetter = Slot::Getter, kSetter = Slot::Setter,
               kStatic = Slot::StaticMethod;

std::vector<Value> CallFunction(brevin::State& state, const Function& f, const std::vector<Value>& args) {
    lua_State* L = state.L();
    // The function is pushed, held in a LuaFunction and popped before the call, so the stack is
    // level when Invoke starts. The const_cast is there only because PushFunction takes a
    // non-const pointer.
    brevin::detail::PushFunction(L, const_cast<Function*>(&f));
    brevin::LuaFunction fn = brevin::LuaFunction::FromStack(L, -1);
    lua_pop(L, 1);
    return fn.Invoke(args);
}

Value First(const std::vector<Value>& results) {
    return results.empty() ? Value() : results.front();
}

// Calls a method or static by name: objects passed as nil, values as given.
Value CallByName(brevin::State& state, const Function* f, const std::string& what, const Value* self,
                 const std::vector<Value>& values) {
    // Callers pass the result of FindFunction unchecked; a failed lookup is reported here with the
    // full name.
    if (f == nullptr) throw std::invalid_argument("no public method " + what);
    // Only a name with exactly one overload can be called, even where the argument count would
    // tell several apart.
    if (f->overloads.size() != 1) throw std::invalid_argument("ambiguous method name " + what);
    const brevin::detail::Overload& o = f->overloads.front();
    // The arity counts self for a method but not for a static. A method of arity 3 has offset 1
    // and so needs 2 values; a static of arity 3 needs 3.
    const int offset = self != nullptr ? 1 : 0;
    std::vector<Value> args;
    if (self != nullptr) args.push_back(*self);
    const int params = o.arity - offset;
    // Raw and variadic functions get the values untouched: no count check, and objects are not
    // replaced by nil.
    if (o.raw || o.variadic) {
        args.insert(args.end(), values.begin(), values.end());
    } else if (params > 0) {
        // Reached only when the function takes parameters; one that takes none is called without
        // the given values, whatever their number.
        if (static_cast<int>(values.size()) != params)
            throw std::invalid_argument("parameter count mismatch for " + what + ": it takes " +
                                        std::to_string(params) + ", given " + std::to_string(values.size()));
        for (int i = 0; i < params; ++i) {
            const int lua = i + offset;
            // Each bit of objectParams marks one Lua position, with self at position 0 for a
            // method. With self given and only bit 2 set, i = 1 makes lua = 2, so the second value
            // is replaced by nil. The test against 64 comes first because shifting by the full
            // width or more is undefined; later positions count as plain values.
            const bool object = lua < 64 && ((o.objectParams >> lua) & 1u) != 0;
            args.push_back(object ? Value() : values[static_cast<std::size_t>(i)]);
        }
    }
    return First(CallFunction(state, *f, args));
}

// Runs the body and turns any exception into a log line naming the operation. The value after a
// failure is value-initialised from the body's return type: a null pointer, an empty Value, or
// nothing for a void body.
template <class F>
auto Guarded(const char* operation, F&& body) -> decltype(body()) {
    try {
        return body();
    } catch (const std::exception& e) {
        Util::LogError(std::string("ReflectionHelper.") + operation + ": " + e.what());
    } catch (...) {
        Util::LogError(std::string("ReflectionHelper.") + operation + ": unknown error");
    }
    return decltype(body())();
}

}  // namespace

engine::Component* ReflectionHelper::AddComponent(brevin::State& state, engine::GameObject* obj,
                                                  const std::string& componentName) {
    return Guarded("AddComponent", [&]() -> engine::Component* {
        if (obj == nullptr) throw std::invalid_argument("the object is missing");
        const ClassMeta& meta = FindClass(state, componentName);
        const ClassMeta* component = state.registry().Find("Component");
        // Checked before the object is touched, so a refused name adds nothing. If no class named
        // Component is bound, every name is refused.
        if (component == nullptr || !meta.DerivesFrom(component))
            throw std::invalid_argument("\"" + componentName + "\" is not a component class");
        engine::Component* added = obj->AddComponent(meta.name);
        if (added == nullptr) throw std::invalid_argument("\"" + componentName + "\" could not be added");
        return added;
    });
}

void ReflectionHelper::AddUIEventListener(brevin::State& state, engine::GameObject* obj,
                                          const std::string& componentName, const std::string& eventName,
                                          const brevin::LuaFunction& luafunc, const std::string& reType) {
    Guarded("AddUIEventListener", [&] {
        if (obj == nullptr) throw std::invalid_argument("the object is missing");
        const ClassMeta& wanted = FindClass(state, componentName);
        lua_State* L = state.L();
        // The object's first component of that class (or a subclass), as scripts see it.
        Value component;
        // The loop ends as soon as component is set, so with several matches the lowest index
        // wins.
        for (std::size_t i = 0; i < obj->componentCount() && component.IsNil(); ++i) {
            const Value candidate = Value::Of(L, obj->componentAt(i));
            if (candidate.IsNil()) continue;
            if (ClassOf(state, candidate).DerivesFrom(&wanted)) component = candidate;
        }
        if (component.IsNil()) throw std::invalid_argument("\"" + obj->name() + "\" has no " + componentName);
        // Taken from the component found, not from the class asked for, so events declared only on
        // a subclass can be named too.
        const ClassMeta& meta = ClassOf(state, component);
        // The event: a method without arguments, or the property behind a read accessor.
        const Function* f = FindFunction(meta, kMethod, eventName);
        // The rfind from position 0 is a prefix test. For "get_onClick" the getter looked up is
        // "onClick"; if that is not found, the whole name is tried as a getter next.
        if (f == nullptr && eventName.rfind("get_", 0) == 0)
            f = FindFunction(meta, kGetter, eventName.substr(4));
        if (f == nullptr) f = FindFunction(meta, kGetter, eventName);
        if (f == nullptr) throw std::invalid_argument("no public method " + componentName + "." + eventName);
        const Value event = First(CallFunction(state, *f, {component}));
        event.Push(L);
        engine::UIEventBase* base = nullptr;
        try {
            // Get reads the event from the stack, so the value must stay there until it returns.
            // Both the failing and the normal path pop it once.
            base = brevin::Stack<engine::UIEventBase*>::Get(L, -1);
        } catch (...) {
            lua_pop(L, 1);
            throw std::invalid_argument(componentName + "." + eventName + " is not an event");
        }
        lua_pop(L, 1);
        if (base == nullptr) throw std::invalid_argument(componentName + "." + eventName + " gave nothing");
        // The listener keeps a Ref and asks it for the object at each firing instead of storing
        // the raw pointer.
        engine::Ref<engine::GameObject> target(obj);
        // Copied because the listeners capture it and run after this call has returned, when the
        // luafunc reference may no longer be valid.
        const brevin::LuaFunction fn = luafunc;
        auto mismatch = [&] {
            return std::invalid_argument(componentName + "." + eventName + " does not carry a " + reType);
        };
        // The type is matched exactly, and a typed event that does not fit throws before a
        // listener is added. Other text, "int" for example, falls to the last branch without an
        // error, and the function then receives the object alone.
        if (reType == "float") {
            auto* e = dynamic_cast<engine::FloatEvent*>(base);
            if (e == nullptr) throw mismatch();
            e->AddListener([fn, target](float v) { fn.Call(target.Get(), v); });
        } else if (reType == "string") {
            auto* e = dynamic_cast<engine::TextEvent*>(base);
            if (e == nullptr) throw mismatch();
            e->AddListener([fn, target](const std::string& v) { fn.Call(target.Get(), v); });
        } else if (reType == "bool") {
            auto* e = dynamic_cast<engine::BoolEvent*>(base);
            if (e == nullptr) throw mismatch();
            e->AddListener([fn, target](bool v) { fn.Call(target.Get(), v); });
        } else {
            base->AddVoidListener([fn, target] { fn.Call(target.Get()); });
        }
    });
}

Value ReflectionHelper::UseMethod(brevin::State& state, const Value& obj, const std::string& methodName,
                                  const std::vector<Value>& values) {
    return Guarded("UseMethod", [&] {
        const ClassMeta& meta = ClassOf(state, obj);
        // The object goes in as self and becomes the first argument; ClassOf has already refused a
        // destroyed one.
        return CallByName(state, FindFunction(meta, kMethod, methodName), meta.fullName + "." + methodName,
                          &obj, values);
    });
}

Value ReflectionHelper::UseStaticMethod(brevin::State& state, const std::string& className,
                                        const std::string& methodName, const std::vector<Value>& values) {
    return Guarded("UseStaticMethod", [&] {
        const ClassMeta& meta = FindClass(state, className);
        // No self is passed, so the whole arity counts as parameters to be matched by values.
        return CallByName(state, FindFunction(meta, kStatic, methodName), meta.fullName + "." + methodName,
                          nullptr, values);
    });
}

void ReflectionHelper::SetField(brevin::State& state, const Value& obj, const std::string& fieldName,
                                const Value& value) {
    Guarded("SetField", [&] {
        const ClassMeta& meta = ClassOf(state, obj);
        const Function* f = FindFunction(meta, kSetter, fieldName);
        if (f == nullptr) throw std::invalid_argument("no public field " + meta.fullName + "." + fieldName);
        // Goes straight to CallFunction, so an object given as the value reaches the setter, while
        // UseMethod would replace an object argument with nil. A property without a setter is
        // reported above as no public field.
        CallFunction(state, *f, {obj, value});
    });
}

Value ReflectionHelper::GetField(brevin::State& state, const Value& obj, const std::string& fieldName) {
    return Guarded("GetField", [&] {
        const ClassMeta& meta = ClassOf(state, obj);
        const Function* f = FindFunction(meta, kGetter, fieldName);
        if (f == nullptr) throw std::invalid_argument("no public field " + meta.fullName + "." + fieldName);
        // The getter takes self as its only argument, and a getter that returns nothing gives an
        // empty Value.
        return First(CallFunction(state, *f, {obj}));
    });
}

Value ReflectionHelper::CreateInstance(brevin::State& state, const std::string& className) {
    // The argument list is always empty, so scripts cannot pass constructor arguments this way.
    return Guarded("CreateInstance", [&] { return state.registry().CreateInstance(className, {}); });
}
