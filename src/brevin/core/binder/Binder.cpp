/*
 * Binds C++ classes to Lua. BeginClass builds a class's member tables, metatable and class table,
 * and AddMember, SetMetamethod and SetCollection then fill them with closures that PushFunction
 * makes over Function records held by the state's registry. Objects reach scripts as boxes from
 * PushBox, which finds an already pushed object again through a cache table keyed by identity.
 * Calls with several overloads go through Dispatch, which selects one by argument count and then
 * by types. C++ exceptions are turned into messages inside a C++ frame, and lua_error is raised
 * only after that frame has ended, because it does not return to its caller. A base class has to
 * be bound before the classes derived from it.
 */
#include "brevin/core/binder/Binder.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "brevin/core/state/LuaError.h"
#include "brevin/core/state/State.h"

namespace brevin {

// Lua's own type name for a bound object is just "userdata", so a box reports its class's full
// name instead, as in "number expected, got Game.Door". The pointer in got is borrowed and is
// copied into the message before anything can free it.
ArgError ArgError::TypeMismatch(lua_State* L, int index, const char* expected) {
    const char* got = luaL_typename(L, index);
    if (Box* b = detail::ToBox(L, index)) got = b->meta->fullName.c_str();
    return ArgError(index, std::string(expected) + " expected, got " + got);
}

namespace detail {

void ThrowDestroyed(lua_State*, int, const Box* b) {
    throw std::runtime_error("attempt to use a destroyed " + b->meta->fullName);
}

// wanted is the class key, not a name. A class that was not registered in this state has no meta
// to name, so the message then says "bound object".
void ThrowWrongType(lua_State* L, int idx, const void* wanted) {
    const ClassMeta* m = FindMeta(L, wanted);
    throw ArgError::TypeMismatch(L, idx, m != nullptr ? m->fullName.c_str() : "bound object");
}

// Raw lookup of the registry entry that BeginClass writes under the class key. An unknown key
// yields nil, for which lua_touserdata returns null, so null means "not bound in this state". The
// stack is left as it was.
const ClassMeta* FindMeta(lua_State* L, const void* key) {
    lua_pushlightuserdata(L, const_cast<void*>(key));
    lua_rawget(L, LUA_REGISTRYINDEX);
    auto* m = static_cast<const ClassMeta*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    return m;
}

const ClassMeta* FindMetaByType(lua_State* L, const std::type_info& type) {
    State* s = State::From(L);
    return s != nullptr ? s->registry().FindByType(type) : nullptr;
}

// The throwing form of FindMeta, for callers that cannot go on without the class. It must run
// where a C++ exception is caught before it would reach Lua.
const ClassMeta* RequireMeta(lua_State* L, const void* key, const std::type_info& type) {
    const ClassMeta* m = FindMeta(L, key);
    if (m == nullptr) throw std::runtime_error("type is not bound to Lua: " + ScriptTypeName(type));
    return m;
}

std::string ScriptTypeName(const std::type_info& type) {
    return ScriptTypeNameOfMangled(type.name());
}

// Turns a mangled name into the dotted form scripts see: "engine::ui::Button" becomes "ui.Button"
// and "game::Door" becomes "game.Door". Only a leading "engine::" is dropped, so a template
// argument keeps it: "engine::List<engine::Item>" gives "List<engine.Item>". If demangling fails,
// the mangled text goes through the same steps.
std::string ScriptTypeNameOfMangled(const char* mangled) {
    int status = 0;
    char* raw = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && raw != nullptr ? raw : mangled;
    // __cxa_demangle allocates its result with malloc, so it is released with free, after name has
    // copied it. On failure raw is null, which free accepts.
    std::free(raw);
    // The engine's own namespace is the scripts' global one; others are dotted.
    if (name.rfind("engine::", 0) == 0) name.erase(0, 8);
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "::") == 0) {
            out += '.';
            // Steps over the second colon; the loop's own increment steps over the first.
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

// Pushes exactly one value: the cached box for this identity if it still fits, else a new one that
// takes over the cache entry. Reuse keeps one userdata per object, so a script gets the same value
// each time. An address can come to belong to another object, so a cached box counts only if its
// identity is equal, its class is related to meta and it still resolves.
void PushBox(lua_State* L, const ClassMeta* meta, void* ptr, const void* identity, const HolderOps* ops,
             std::size_t storageSize, void (*construct)(void*, void*), void* arg) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, meta->cacheRef);
    lua_pushlightuserdata(L, const_cast<void*>(identity));
    lua_rawget(L, -2);
    if (Box* b = ToBox(L, -1)) {
        bool related = meta->DerivesFrom(b->meta) || b->meta->DerivesFrom(meta);
        if (b->identity == identity && related && b->Resolve() != nullptr) {
            // Asking for a base class when the box already has the derived one changes nothing, so
            // a box only ever moves towards the more derived class. A box with a resolve hook
            // keeps the class it was made with.
            if (b->meta != meta && meta->DerivesFrom(b->meta) && b->ops->resolve == nullptr) {
                // Seen before as a base class: now known as the derived one.
                b->meta = meta;
                b->ptr = ptr;
                lua_rawgeti(L, LUA_REGISTRYINDEX, meta->metatableRef);
                lua_setmetatable(L, -2);
            }
            lua_remove(L, -2);
            return;
        }
    }
    // Drops the nil or the outdated box, leaving the cache table on top for the insertion below.
    lua_pop(L, 1);
    // Header and holder storage share one userdata block, so Lua frees both together and the
    // holder needs no allocation of its own.
    void* mem = lua_newuserdata(L, Box::kStorageOffset + storageSize);
    auto* b = new (mem) Box{kBoxMagic, meta, ptr, identity, ops};
    if (construct != nullptr) construct(b->Storage(), arg);
    // The metatable goes on after construct has run, so __gc cannot meet a box whose storage is
    // not yet built.
    lua_rawgeti(L, LUA_REGISTRYINDEX, meta->metatableRef);
    lua_setmetatable(L, -2);
    // The stack is now cache, box, identity, box, which puts the cache table at -4. An outdated
    // entry under the same identity is overwritten.
    lua_pushlightuserdata(L, const_cast<void*>(identity));
    lua_pushvalue(L, -2);
    lua_rawset(L, -4);
    lua_remove(L, -2);
}

State& StateOf(lua_State* L) {
    State* s = State::From(L);
    if (s == nullptr) throw std::logic_error("not a brevin Lua state");
    return *s;
}

namespace {
// A part of another bound object: the storage holds the owner's box, which the
// part's environment table keeps alive.
struct PartHolder {
    // A part is alive only as long as its owner is. Lua may finalize owner and part in the same
    // collection, owner first; BoxGc has then cleared the owner's magic, so the part resolves to
    // null instead of reaching into a destroyed object.
    static void* Resolve(Box* b) {
        Box* owner = *static_cast<Box**>(b->Storage());
        return owner->magic == kBoxMagic && owner->Resolve() != nullptr ? b->ptr : nullptr;
    }
    static void Construct(void* storage, void* arg) { *static_cast<Box**>(storage) = static_cast<Box*>(arg); }
    static inline const HolderOps kOps{&Resolve, nullptr};
};
}  // namespace

// Pushes an object that lives inside another one. ownerIdx must be a positive absolute index: it
// is used again after PushBox has grown the stack, and zero, negative or pseudo indices count as
// no owner. Without an owner, or with one that is itself borrowed, there is nothing a link could
// keep alive, so the part becomes a plain borrowed box.
void PushPart(lua_State* L, const ClassMeta* meta, void* ptr, const void* identity, int ownerIdx) {
    Box* owner = ownerIdx > 0 && ownerIdx <= lua_gettop(L) ? ToBox(L, ownerIdx) : nullptr;
    if (owner == nullptr || owner->ops == &kBorrowedOps) {
        PushBox(L, meta, ptr, identity, &kBorrowedOps, 0, nullptr, nullptr);
        return;
    }
    // A first member shares its owner's address; its own key keeps the two
    // apart in the object cache and for ==.
    if (owner->identity == identity) identity = static_cast<const char*>(identity) + 1;
    // Only the identity was moved, say from 0x1000 to 0x1001; ptr still holds the member's real
    // address.
    PushBox(L, meta, ptr, identity, &PartHolder::kOps, sizeof(Box*), &PartHolder::Construct, owner);
    Box* b = ToBox(L, -1);
    // PushBox may have returned a cached box with other ops or another owner, so the environment
    // is set only when the storage really names this owner. Until then the owner is kept alive by
    // its stack slot at ownerIdx.
    if (b != nullptr && b->ops == &PartHolder::kOps && *static_cast<Box**>(b->Storage()) == owner) {
        lua_createtable(L, 1, 0);
        lua_pushvalue(L, ownerIdx);
        lua_rawseti(L, -2, 1);
        lua_setfenv(L, -2);
    }
}

// The invoke step for raw functions: fn is a lua_CFunction stored as void*, which reads the stack
// itself and whose result count is passed on unchanged.
int InvokeRaw(lua_State* L, void* fn) {
    return reinterpret_cast<lua_CFunction>(fn)(L);
}

namespace {

bool Accepts(const Overload& o, int n) {
    // n is the whole argument count on the stack, a self argument included. With arity 3,
    // omittable 1 and outs 1, the counts 2, 3 and 4 are accepted; a variadic overload with arity 2
    // and omittable 1 takes 1 or more.
    if (o.raw) return true;
    if (o.variadic) return n >= o.arity - o.omittable;
    return (n <= o.arity && n >= o.arity - o.omittable) || (o.outs > 0 && n == o.arity + o.outs);
}

// Picks the overload for n arguments: one taking exactly n (by argument types
// when several do), else one that takes n with optional arguments left out or
// out-parameter placeholders passed, else a variadic one.
const Overload* Select(lua_State* L, const Function* f, int n) {
    // A lone overload is chosen by count alone, without asking matches.
    if (f->overloads.size() == 1) {
        const Overload& o = f->overloads.front();
        return Accepts(o, n) ? &o : nullptr;
    }
    const Overload* exact = nullptr;
    int exactCount = 0;
    const Overload* fitting = nullptr;
    const Overload* variadic = nullptr;
    for (const Overload& o : f->overloads) {
        // A raw overload ends the search as soon as it is reached, even if an exact one was found
        // before it.
        if (o.raw) return &o;
        if (o.variadic) {
            if (variadic == nullptr && Accepts(o, n)) variadic = &o;
        } else if (o.arity == n) {
            if (exact == nullptr) exact = &o;
            ++exactCount;
        } else if (fitting == nullptr && Accepts(o, n)) {
            fitting = &o;
        }
    }
    if (exactCount == 1) return exact;
    if (exactCount > 1) {
        // Among overloads of equal arity the first bound one whose types match wins, so binding
        // order decides ties. If none matches, the result is null and the call ends in the arity
        // message.
        for (const Overload& o : f->overloads)
            if (!o.variadic && o.arity == n && o.matches(L)) return &o;
        return nullptr;
    }
    return fitting != nullptr ? fitting : variadic;
}

// Runs the call; on failure pushes the message and returns -1. Every C++
// object of the call lives and dies inside this frame.
__attribute__((noinline)) int DispatchProtected(lua_State* L, const Function* f) {
    try {
        int n = lua_gettop(L);
        const Overload* o = Select(L, f, n);
        if (o == nullptr) return PushArityError(L, f);
        return o->invoke(L, o->fn);
    } catch (...) {
        return PushCallError(L, f);
    }
}

int BoxGc(lua_State* L) {
    // destroy still needs the intact box, so the magic is cleared after it. That zero is what
    // PartHolder::Resolve checks when a part outlives its owner's finalizer.
    if (Box* b = ToBox(L, 1)) {
        if (b->ops->destroy != nullptr) b->ops->destroy(b);
        b->magic = 0;
    }
    return 0;
}

int BoxEq(lua_State* L) {
    Box* a = ToBox(L, 1);
    Box* b = ToBox(L, 2);
    // Operands that are not boxes compare as unequal rather than raising an error.
    lua_pushboolean(L, a != nullptr && b != nullptr && Box::Same(a, b) ? 1 : 0);
    return 1;
}

int BoxToString(lua_State* L) {
    Box* b = ToBox(L, 1);
    if (b == nullptr) {
        lua_pushliteral(L, "?");
        return 1;
    }
    if (b->Resolve() == nullptr) {
        lua_pushfstring(L, "%s: null", b->meta->fullName.c_str());
    } else {
        // Prints the identity, not ptr, so a part at its owner's address shows that address plus
        // one.
        lua_pushfstring(L, "%s: %p", b->meta->fullName.c_str(), b->identity);
    }
    return 1;
}

// Makes a member table whose misses fall through to the base's table.
void NewMemberTable(lua_State* L, int baseRef, int& out) {
    lua_newtable(L);
    // A live link, not a copy: a member added to the base later is found through the derived table
    // too.
    if (baseRef != LUA_NOREF) {
        lua_createtable(L, 0, 1);
        lua_rawgeti(L, LUA_REGISTRYINDEX, baseRef);
        lua_setfield(L, -2, "__index");
        lua_setmetatable(L, -2);
    }
    // luaL_ref pops what it stores, so a copy is given to it and the table itself stays on the
    // stack, where BeginClass relies on its position.
    lua_pushvalue(L, -1);
    out = luaL_ref(L, LUA_REGISTRYINDEX);
}

}  // namespace

namespace {
// Carries a message from KeepFastError to RaiseFastError. It lives outside both frames, so no
// local string is lost when lua_error leaves, and each thread has its own.
thread_local std::string t_fastError;
}  // namespace

// Must be called from inside a catch block, since the bare throw rethrows the current exception to
// sort it by type. The first fitting handler wins, so the special types stand before
// std::exception. An ArgError reads like "bad argument #2 to 'Game.Door.Open' (number expected,
// got nil)"; a LuaError's text is kept as it is, without the function name.
void KeepFastError(const Function* f) {
    try {
        throw;
    } catch (const ArgError& e) {
        t_fastError =
            "bad argument #" + std::to_string(e.index()) + " to '" + f->name + "' (" + e.what() + ")";
    } catch (const LuaError& e) {
        t_fastError = e.what();
    } catch (const std::exception& e) {
        t_fastError = f->name + ": " + e.what();
    } catch (...) {
        t_fastError = f->name + ": unknown error";
    }
}

// Holds no C++ object with a destructor, because lua_error never returns here. KeepFastError has
// to have run on the same thread first.
int RaiseFastError(lua_State* L) {
    lua_pushlstring(L, t_fastError.data(), t_fastError.size());
    return lua_error(L);
}

// Leaves the message on top of the stack and returns -1, which Dispatch takes as the order to
// raise it.
int PushArityError(lua_State* L, const Function* f) {
    lua_pushfstring(L, f->ctor ? "invalid arguments to ctor method: %s" : "invalid arguments to method: %s",
                    f->name.c_str());
    return -1;
}

// The counterpart of KeepFastError for dispatched calls, with the message put on the Lua stack
// instead of in the thread's string. It too needs an exception in flight.
int PushCallError(lua_State* L, const Function* f) {
    try {
        throw;
    } catch (const ArgError& e) {
        lua_pushfstring(L, "bad argument #%d to '%s' (%s)", e.index(), f->name.c_str(), e.what());
    } catch (const LuaError& e) {
        lua_pushstring(L, e.what());
    } catch (const std::exception& e) {
        lua_pushfstring(L, "%s: %s", f->name.c_str(), e.what());
    }
    return -1;
}

// The entry for functions without a typed closure of their own; upvalue 1 is the Function record.
// A result of zero or more is the number of return values, while a negative one means the message
// is on top. lua_error is raised here, when the protected frame with its C++ objects is already
// gone.
int Dispatch(lua_State* L) {
    auto* f = static_cast<const Function*>(lua_touserdata(L, lua_upvalueindex(1)));
    int n = DispatchProtected(L, f);
    if (n < 0) return lua_error(L);
    return n;
}

// Pushes one callable for the record. A single overload with a typed entry is called directly,
// possibly behind a wrapper made on the Lua side; everything else goes through Dispatch. The
// choice is made now, so after adding an overload the function must be pushed again. The closures
// hold f as a bare pointer, so the record must outlive them.
void PushFunction(lua_State* L, Function* f, int selfMetatableRef) {
    if (f->overloads.size() == 1 && f->overloads.front().single != nullptr) {
        // The typed entry: the callable, then the record for its errors.
        const Overload& o = f->overloads.front();
        lua_pushlightuserdata(L, o.fn);
        lua_pushlightuserdata(L, f);
        lua_pushcclosure(L, o.single, 2);
        if (o.fast.thunk != nullptr) {
            // binder.fast(slow, thunk, fn, rec, args, self, kind) -> the guarded FFI call
            // (or slow itself where the FFI or the compiler is off).
            State* s = State::From(L);
            if (s == nullptr) return;
            // Remembers the plain closure's absolute position, as it is both the wrapper's first
            // argument and the value to remove once the wrapper stands above it.
            int slow = lua_gettop(L);
            lua_rawgeti(L, LUA_REGISTRYINDEX, s->binderRef());
            lua_getfield(L, -1, "fast");
            lua_remove(L, -2);
            lua_pushvalue(L, slow);
            lua_pushlightuserdata(L, o.fast.thunk);
            lua_pushlightuserdata(L, o.fn);
            lua_pushlightuserdata(L, f);
            lua_pushinteger(L, o.fast.args);
            lua_pushboolean(L, o.fast.self ? 1 : 0);
            lua_pushinteger(L, o.fast.kind);
            lua_call(L, 7, 1);
            lua_remove(L, slow);
        } else if (o.guarded != nullptr) {
            // binder.guard(slow, raw, letters) -> the Lua guard in front of the raw entry
            // (or slow itself where the compiler is off).
            State* s = State::From(L);
            if (s == nullptr) return;
            int slow = lua_gettop(L);
            lua_rawgeti(L, LUA_REGISTRYINDEX, s->binderRef());
            lua_getfield(L, -1, "guard");
            lua_remove(L, -2);
            lua_pushvalue(L, slow);
            lua_pushlightuserdata(L, o.fn);
            lua_pushlightuserdata(L, f);
            lua_pushcclosure(L, o.guarded, 2);
            lua_pushlstring(L, o.guard.data(), o.guard.size());
            // The fourth argument is the metatable that self is expected to have, or nil where no
            // reference was given, as for static members.
            if (selfMetatableRef != LUA_NOREF)
                lua_rawgeti(L, LUA_REGISTRYINDEX, selfMetatableRef);
            else
                lua_pushnil(L);
            lua_call(L, 4, 1);
            lua_remove(L, slow);
        }
        return;
    }
    lua_pushlightuserdata(L, f);
    lua_pushcclosure(L, &Dispatch, 1);
}

// Creates the class in a fixed stack layout counted from top, so the pushes below cannot be
// reordered without adjusting the indices. base must already be complete: its table references,
// getter flag and metamethods are read here.
ClassMeta* Binder::BeginClass(State& state, const void* key, const std::type_info& type,
                              std::string_view nameSpace, std::string_view name, const ClassMeta* base,
                              void* (*upcast)(void*)) {
    lua_State* L = state.L();
    // Checked before anything is registered, so a second binding leaves the first one untouched.
    if (FindMeta(L, key) != nullptr) throw std::logic_error("class bound twice: " + std::string(name));
    auto owned = std::make_unique<ClassMeta>();
    ClassMeta* m = owned.get();
    m->key = key;
    m->name = std::string(name);
    m->nameSpace = std::string(nameSpace);
    m->fullName = nameSpace.empty() ? m->name : m->nameSpace + "." + m->name;
    m->base = base;
    m->upcast = upcast;
    m->type = &type;
    // Every class takes the state's one cache, which lets PushBox find an object first seen as its
    // base class.
    m->cacheRef = state.cacheRef();
    // The registry owns the meta from here on; m stays valid because only the owning pointer
    // moves.
    state.registry().Add(std::move(owned));
    int top = lua_gettop(L);

    NewMemberTable(L, base ? base->methodsRef : LUA_NOREF, m->methodsRef);              // top+1
    NewMemberTable(L, base ? base->gettersRef : LUA_NOREF, m->gettersRef);              // top+2
    NewMemberTable(L, base ? base->settersRef : LUA_NOREF, m->settersRef);              // top+3
    NewMemberTable(L, base ? base->staticGettersRef : LUA_NOREF, m->staticGettersRef);  // top+4
    NewMemberTable(L, base ? base->staticSettersRef : LUA_NOREF, m->staticSettersRef);  // top+5

    // Instance metatable.
    lua_newtable(L);  // top+6
    lua_rawgeti(L, LUA_REGISTRYINDEX, state.binderRef());
    lua_getfield(L, -1, "instance");
    lua_pushstring(L, m->fullName.c_str());
    lua_pushvalue(L, top + 1);
    lua_pushvalue(L, top + 2);
    lua_pushvalue(L, top + 3);
    lua_call(L, 4, 2);
    // The call returned the __index and __newindex functions in that order, so the second is on
    // top and is stored first.
    lua_setfield(L, top + 6, "__newindex");
    m->hasGetters = base != nullptr && base->hasGetters;
    // Without getters the methods table itself serves as __index, which spares a function call for
    // each method lookup. UsePropertyIndex replaces it when the first getter arrives.
    if (!m->hasGetters) {
        lua_pop(L, 1);
        lua_pushvalue(L, top + 1);
    }
    lua_setfield(L, top + 6, "__index");
    lua_pop(L, 1);  // binder
    lua_pushcfunction(L, &BoxGc);
    lua_setfield(L, top + 6, "__gc");
    lua_pushcfunction(L, &BoxEq);
    lua_setfield(L, top + 6, "__eq");
    lua_pushcfunction(L, &BoxToString);
    lua_setfield(L, top + 6, "__tostring");
    lua_pushstring(L, m->fullName.c_str());
    lua_setfield(L, top + 6, "__name");
    if (base != nullptr) {
        // Metamethods bound on the base (operators, text) hold for the derived class.
        for (const auto& entry : base->metamethods) {
            // The same closure, so comparisons between base and derived objects work.
            lua_pushstring(L, entry.first.c_str());
            lua_rawgeti(L, LUA_REGISTRYINDEX, base->metatableRef);
            lua_pushstring(L, entry.first.c_str());
            lua_rawget(L, -2);
            lua_remove(L, -2);
            lua_rawset(L, top + 6);
        }
    }
    lua_pushvalue(L, top + 6);
    m->metatableRef = luaL_ref(L, LUA_REGISTRYINDEX);
    // The fast paths' guard knows the binder's metatables.
    lua_rawgeti(L, LUA_REGISTRYINDEX, state.binderRef());
    lua_getfield(L, -1, "own");
    lua_pushvalue(L, top + 6);
    lua_call(L, 1, 0);
    lua_pop(L, 1);

    // Class table with its own metatable (statics, instance methods, base statics).
    lua_newtable(L);           // top+7
    lua_createtable(L, 0, 2);  // top+8
    lua_rawgeti(L, LUA_REGISTRYINDEX, state.binderRef());
    lua_getfield(L, -1, "class");
    lua_pushstring(L, m->fullName.c_str());
    lua_pushvalue(L, top + 1);
    lua_pushvalue(L, top + 4);
    lua_pushvalue(L, top + 5);
    if (base != nullptr)
        lua_rawgeti(L, LUA_REGISTRYINDEX, base->classRef);
    else
        lua_pushnil(L);
    lua_call(L, 5, 2);
    lua_setfield(L, top + 8, "__newindex");
    lua_setfield(L, top + 8, "__index");
    lua_pop(L, 1);  // binder
    lua_setmetatable(L, top + 7);
    lua_pushvalue(L, top + 7);
    m->classRef = luaL_ref(L, LUA_REGISTRYINDEX);

    // Place the class table at its path; an existing table there (a namespace
    // made earlier for nested classes) keeps its entries.
    state.PushNamespace(nameSpace);
    lua_pushlstring(L, name.data(), name.size());
    lua_rawget(L, -2);
    if (lua_istable(L, -1)) {
        lua_pushnil(L);
        // lua_next needs its key left in place, so the key is duplicated and the copy goes into
        // the new table with the value. The raw set keeps the class's __newindex, already active,
        // out of the copying.
        while (lua_next(L, -2) != 0) {
            lua_pushvalue(L, -2);
            lua_insert(L, -2);
            lua_rawset(L, top + 7);
        }
    }
    lua_pop(L, 1);
    lua_pushlstring(L, name.data(), name.size());
    lua_pushvalue(L, top + 7);
    lua_rawset(L, -3);

    // From this entry on FindMeta knows the class; ScriptTypeName and the registry work without
    // it.
    lua_pushlightuserdata(L, const_cast<void*>(key));
    lua_pushlightuserdata(L, m);
    lua_rawset(L, LUA_REGISTRYINDEX);
    lua_settop(L, top);
    return m;
}

namespace {
// Owns an overload's callable until a function record takes it.
struct OverloadOwner {
    Overload* o;
    // If making or growing the record throws, the callable is destroyed here. Release is called
    // only once the record holds the overload, so it has one owner at any time.
    ~OverloadOwner() {
        if (o != nullptr && o->destroy != nullptr) o->destroy(o->fn);
    }
    void Release() { o = nullptr; }
};

// Gives a class (and the classes derived from it) the __index that also reads getters.
void UsePropertyIndex(State& state, ClassMeta* meta) {
    lua_State* L = state.L();
    for (const ClassMeta* c : state.registry().Classes()) {
        // Classes that already read getters are skipped, which also preserves the item-aware
        // __index of a collection.
        if (c->hasGetters || !c->DerivesFrom(meta)) continue;
        auto* m = const_cast<ClassMeta*>(c);
        m->hasGetters = true;
        lua_rawgeti(L, LUA_REGISTRYINDEX, m->metatableRef);
        lua_rawgeti(L, LUA_REGISTRYINDEX, state.binderRef());
        lua_getfield(L, -1, "instance");
        lua_pushstring(L, m->fullName.c_str());
        lua_rawgeti(L, LUA_REGISTRYINDEX, m->methodsRef);
        lua_rawgeti(L, LUA_REGISTRYINDEX, m->gettersRef);
        lua_rawgeti(L, LUA_REGISTRYINDEX, m->settersRef);
        lua_call(L, 4, 2);
        // Drops the new __newindex; the one set by BeginClass stays in use.
        lua_pop(L, 1);
        lua_setfield(L, -3, "__index");
        lua_pop(L, 2);
    }
}
}  // namespace

namespace {
// The metatable an instance member's object usually has: its class's own.
int SelfMetatableOf(const ClassMeta* meta, MemberSlot where) {
    bool instance = where == MemberSlot::Method || where == MemberSlot::Getter || where == MemberSlot::Setter;
    return instance ? meta->metatableRef : LUA_NOREF;
}
}  // namespace

// Binds one overload: where picks the Lua table it goes into, and kind is what the member list
// records. The first overload of a name creates the record, later ones extend it and replace the
// closure.
void Binder::AddMember(State& state, ClassMeta* meta, MemberSlot where, const char* name, Overload overload,
                       MemberKind kind) {
    OverloadOwner owner{&overload};
    lua_State* L = state.L();
    // A class may still have its bare methods table as __index, which would never look at a
    // getter.
    if (where == MemberSlot::Getter && !meta->hasGetters) UsePropertyIndex(state, meta);
    int tableRef = LUA_NOREF;
    switch (where) {
        case MemberSlot::Method:
            tableRef = meta->methodsRef;
            break;
        case MemberSlot::Getter:
            tableRef = meta->gettersRef;
            break;
        case MemberSlot::Setter:
            tableRef = meta->settersRef;
            break;
        case MemberSlot::StaticMethod:
            tableRef = meta->classRef;
            break;
        case MemberSlot::StaticGetter:
            tableRef = meta->staticGettersRef;
            break;
        case MemberSlot::StaticSetter:
            tableRef = meta->staticSettersRef;
            break;
    }
    int top = lua_gettop(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, tableRef);
    // An existing own member of the same name: one more overload.
    MemberKey key{where, name};
    // The key holds the slot as well as the name, so a property's getter and setter are separate
    // records, not overloads of each other.
    auto it = meta->functions.find(key);
    if (it != meta->functions.end()) {
        Function* existing = it->second;
        existing->overloads.push_back(overload);
        owner.Release();
        for (auto& info : meta->members)
            if (info.name == name && info.kind == kind) ++info.overloads;
        lua_pushstring(L, name);
        PushFunction(L, existing, SelfMetatableOf(meta, where));  // now the selecting entry
        lua_rawset(L, top + 1);
        lua_settop(L, top);
        return;
    }
    Function* f = state.registry().NewFunction(meta->fullName + "." + name);
    f->ctor = kind == MemberKind::Constructor;
    f->overloads.push_back(overload);
    owner.Release();
    meta->functions.emplace(std::move(key), f);
    lua_pushstring(L, name);
    PushFunction(L, f, SelfMetatableOf(meta, where));
    // A raw set, because the class table used for static methods has a __newindex of its own.
    lua_rawset(L, top + 1);
    if (where != MemberSlot::Setter && where != MemberSlot::StaticSetter) {
        meta->members.push_back(MemberInfo{name, kind, 1});
    } else {
        // A setter makes its property read/write.
        for (auto& info : meta->members) {
            // A setter adds no entry itself and only changes one that exists, so the getter has to
            // be bound first for the property to be listed as read/write.
            if (info.name != name) continue;
            if (info.kind == MemberKind::ReadOnlyProperty) info.kind = MemberKind::Property;
            if (info.kind == MemberKind::ReadOnlyStaticProperty) info.kind = MemberKind::StaticProperty;
        }
    }
    lua_settop(L, top);
}

// Keeps the constructor on the meta alone: unlike AddMember, it pushes no closure and touches no
// Lua table.
void Binder::SetNonPublicCtor(State& state, ClassMeta* meta, Overload overload) {
    OverloadOwner owner{&overload};
    Function* f = meta->nonPublicCtor;
    if (f == nullptr) {
        f = state.registry().NewFunction(meta->fullName + ".New");
        f->ctor = true;
        meta->nonPublicCtor = f;
    }
    f->overloads.push_back(overload);
    owner.Release();
    meta->members.push_back({"New", MemberKind::Constructor, static_cast<int>(f->overloads.size())});
}

void Binder::SetMetamethod(State& state, ClassMeta* meta, const char* event, Overload overload) {
    OverloadOwner owner{&overload};
    std::string_view e(event);
    // These carry the box's own working, such as member lookup and destruction. __eq and
    // __tostring are not in the list, so a class may replace the defaults from BeginClass. On the
    // throw, owner destroys the overload.
    if (e == "__index" || e == "__newindex" || e == "__gc" || e == "__mode" || e == "__name")
        throw std::logic_error("the binder's own metamethod cannot be replaced: " + meta->fullName + "." +
                               event);
    lua_State* L = state.L();
    Function* f = nullptr;
    auto it = meta->metamethods.find(e);
    if (it != meta->metamethods.end()) {
        f = it->second;
    } else {
        f = state.registry().NewFunction(meta->fullName + "." + event);
        meta->metamethods.emplace(std::string(e), f);
    }
    f->overloads.push_back(overload);
    owner.Release();
    PushFunction(L, f);
    int closure = lua_gettop(L);
    // Derived classes share it unless they have their own.
    for (const ClassMeta* c : state.registry().Classes()) {
        if (!c->DerivesFrom(meta)) continue;
        if (c != meta && c->metamethods.count(e) != 0) continue;
        // Lua reads metamethods from the metatable itself without following __index, so the
        // closure has to be stored in each class's own.
        lua_rawgeti(L, LUA_REGISTRYINDEX, c->metatableRef);
        lua_pushstring(L, event);
        lua_pushvalue(L, closure);
        lua_rawset(L, -3);
        lua_pop(L, 1);
    }
    lua_settop(L, closure - 1);
}

// Rebuilds the class's __index and __newindex with item access added, and sets its length and
// iteration. Only this class's metatable is written.
void Binder::SetCollection(State& state, ClassMeta* meta, Overload item, Overload setItem, Overload len,
                           bool dictionary) {
    OverloadOwner ownItem{&item}, ownSet{&setItem}, ownLen{&len};
    lua_State* L = state.L();
    int top = lua_gettop(L);
    // Leaves the closure on the stack, so the order of the make calls is the order of the
    // arguments: item becomes the fifth and setItem the sixth argument of instance.
    auto make = [&](const char* what, Overload& o, OverloadOwner& owner) {
        Function* f = state.registry().NewFunction(meta->fullName + "." + what);
        f->overloads.push_back(o);
        owner.Release();
        PushFunction(L, f);
    };
    lua_rawgeti(L, LUA_REGISTRYINDEX, meta->metatableRef);  // top+1
    lua_rawgeti(L, LUA_REGISTRYINDEX, state.binderRef());   // top+2
    lua_getfield(L, top + 2, "instance");
    lua_pushstring(L, meta->fullName.c_str());
    lua_rawgeti(L, LUA_REGISTRYINDEX, meta->methodsRef);
    lua_rawgeti(L, LUA_REGISTRYINDEX, meta->gettersRef);
    lua_rawgeti(L, LUA_REGISTRYINDEX, meta->settersRef);
    make("Item", item, ownItem);
    make("Item", setItem, ownSet);
    lua_call(L, 6, 2);
    lua_setfield(L, top + 1, "__newindex");
    lua_setfield(L, top + 1, "__index");
    // Marks the new __index as already reading getters. Otherwise a getter added later would make
    // UsePropertyIndex overwrite it, and item access would be lost.
    meta->hasGetters = true;
    make("Count", len, ownLen);
    lua_setfield(L, top + 1, "__len");
    lua_getfield(L, top + 2, dictionary ? "dictionaryIterator" : "listIterator");
    // One iterator serves both events; it is duplicated because each lua_setfield pops its value.
    lua_pushvalue(L, -1);
    lua_setfield(L, top + 1, "__pairs");
    lua_setfield(L, top + 1, "__ipairs");
    lua_settop(L, top);
}

// Stores the value directly in the class table, bypassing __newindex, so reading it is a plain
// table hit that needs no getter.
void Binder::SetConstant(State& state, ClassMeta* meta, const char* name, double value) {
    lua_State* L = state.L();
    lua_rawgeti(L, LUA_REGISTRYINDEX, meta->classRef);
    lua_pushstring(L, name);
    lua_pushnumber(L, value);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    meta->members.push_back(MemberInfo{name, MemberKind::Constant, 1});
}

void Binder::SetConstant(State& state, ClassMeta* meta, const char* name, std::string_view value) {
    lua_State* L = state.L();
    lua_rawgeti(L, LUA_REGISTRYINDEX, meta->classRef);
    lua_pushstring(L, name);
    // Pushed with its length, so the view needs no terminator and may contain zero bytes.
    lua_pushlstring(L, value.data(), value.size());
    lua_rawset(L, -3);
    lua_pop(L, 1);
    meta->members.push_back(MemberInfo{name, MemberKind::Constant, 1});
}

}  // namespace detail
}  // namespace brevin
