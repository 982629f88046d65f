#pragma once
// The binder's untyped half: creating a class's Lua tables and its metatable,
// and adding members to them. Class<T> (Class.h) is the typed front.

#include <string>
#include <string_view>

#include "brevin/core/binder/Function.h"
#include "brevin/core/binder/Object.h"

namespace brevin {

class State;

namespace detail {

class Binder {
public:
    // Makes the class record, its tables and metatable, and places the class
    // table at its namespace path. base may be null.
    static ClassMeta* BeginClass(State& state, const void* key, const std::type_info& type,
                                 std::string_view nameSpace, std::string_view name, const ClassMeta* base,
                                 void* (*upcast)(void*));
    // Adds an overload to a member of the class (creating the member).
    static void AddMember(State& state, ClassMeta* meta, MemberSlot where, const char* name,
                          Overload overload, MemberKind kind);
    // Records a constructor that only the reflection view calls.
    static void SetNonPublicCtor(State& state, ClassMeta* meta, Overload overload);
    // Sets a metamethod of the instance metatable (one overload set per event).
    static void SetMetamethod(State& state, ClassMeta* meta, const char* event, Overload overload);
    // Sets a plain value in the class table.
    static void SetConstant(State& state, ClassMeta* meta, const char* name, double value);
    static void SetConstant(State& state, ClassMeta* meta, const char* name, std::string_view value);
    // Makes a class a native collection in Lua: item(obj, key) / setItem(obj,
    // key, value) answer keys that name no member, len answers #, and pairs /
    // ipairs walk it (as a list or as a dictionary). Binds after its members.
    static void SetCollection(State& state, ClassMeta* meta, Overload item, Overload setItem, Overload len,
                              bool dictionary);
};

// Raises the message a fast-path thunk kept (the base library's natives).
int RaiseFastError(lua_State* L);

// The State of a Lua state (it must have one).
State& StateOf(lua_State* L);

}  // namespace detail
}  // namespace brevin
