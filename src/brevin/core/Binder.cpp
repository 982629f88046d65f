/*
 * Builds the Lua side of bound C++ classes and runs the calls scripts make into them. BeginClass
 * creates a class's member tables, instance metatable and class table, and AddMember,
 * SetMetamethod and SetConstant then fill them. A native object reaches a script as a box, a
 * userdata that PushBox creates or finds again in a cache. A call goes through Dispatch, which
 * picks an overload, runs it and turns a C++ exception into a Lua error. The ClassMeta records tie
 * these together: they hold registry references to the Lua tables, and the state's registry owns
 * them along with the function records.
 */
#include "brevin/core/Binder.h"

#include <cstdio>
#include <stdexcept>

#include "brevin/core/LuaError.h"
#include "brevin/core/State.h"

namespace brevin {

// Names a boxed object by its bound class and anything else by its Lua type, so passing a number
// where a Camera is wanted reads "Camera expected, got number".
ArgError ArgError::TypeMismatch(lua_State* L, int index, const char* expected) {
    const char* got = luaL_typename(L, index);
    if (Box* b = detail::ToBox(L, index)) got = b->meta->fullName.c_str();
    return ArgError(index, std::string(expected) + " expected, got " + got);
}

namespace detail {

void ThrowDestroyed(lua_State*, int, const Box* b) {
    throw std::runtime_error("attempt to use a destroyed " + b->meta->fullName);
}

void ThrowWrongType(lua_State* L, int idx, const void* wanted) {
    const ClassMeta* m = FindMeta(L, wanted);
    throw ArgError::TypeMismatch(L, idx, m != nullptr ? m->fullName.c_str() : "bound object");
}

// Looks the class up in the Lua registry, where BeginClass stores it under the address of its key
// as its last step. An unbound key yields nil, which lua_touserdata turns into null, so callers
// must test the result or use RequireMeta, which throws.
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

const ClassMeta* RequireMeta(lua_State* L, const void* key, const char* typeName) {
    const ClassMeta* m = FindMeta(L, key);
    if (m == nullptr) throw std::runtime_error(std::string("type is not bound to Lua: ") + typeName);
    return m;
}

// Leaves one box for the object on the stack. The cache is keyed by identity, so pushing the same
// object again normally gives the same userdata, and a script can use it as a table key. On reuse
// neither construct nor arg is touched, so the holder already in the box stays in charge.
void PushBox(lua_State* L, const ClassMeta* meta, void* ptr, const void* identity, const HolderOps* ops,
             std::size_t storageSize, void (*construct)(void*, void*), void* arg) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, meta->cacheRef);
    lua_pushlightuserdata(L, const_cast<void*>(identity));
    lua_rawget(L, -2);
    if (Box* b = ToBox(L, -1)) {
        // Equal addresses do not prove the same object: a struct and its first member share one.
        // The cached box is reused only if one class derives from the other and the object still
        // resolves; otherwise a new box takes over the cache entry.
        bool related = meta->DerivesFrom(b->meta) || b->meta->DerivesFrom(meta);
        if (b->identity == identity && related && b->Resolve() != nullptr) {
            if (b->meta != meta && meta->DerivesFrom(b->meta) && b->ops->resolve == nullptr) {
                // Seen before as a base class: now known as the derived one.
                b->meta = meta;
                // The pointer changes together with the class, since a base and a derived pointer
                // to one object can differ. References that scripts already hold gain the derived
                // members too, as the userdata is the same.
                b->ptr = ptr;
                lua_rawgeti(L, LUA_REGISTRYINDEX, meta->metatableRef);
                lua_setmetatable(L, -2);
            }
            lua_remove(L, -2);
            return;
        }
    }
    lua_pop(L, 1);
    void* mem = lua_newuserdata(L, Box::kStorageOffset + storageSize);
    auto* b = new (mem) Box{kBoxMagic, meta, ptr, identity, ops};
    // The holder is built before the metatable is set. If construct throws, the userdata has no
    // __gc yet, so no finaliser runs on a holder that was never made.
    if (construct != nullptr) construct(b->Storage(), arg);
    lua_rawgeti(L, LUA_REGISTRYINDEX, meta->metatableRef);
    lua_setmetatable(L, -2);
    lua_pushlightuserdata(L, const_cast<void*>(identity));
    lua_pushvalue(L, -2);
    // The stack is now cache, box, key, box, so -4 is the cache; the first box stays behind as the
    // result.
    lua_rawset(L, -4);
    lua_remove(L, -2);
}

int InvokeRaw(lua_State* L, void* fn) {
    return reinterpret_cast<lua_CFunction>(fn)(L);
}

namespace {

// Picks the overload for n arguments, or null if none fits. A lone overload is checked by count
// only, which leaves wrong types to be reported by the call itself. Among several, a raw one wins
// at once, then an exact count, then the first variadic one. With overloads for 1 and 2 arguments
// and a variadic one from 1 up, a call with 2 takes the exact one and a call with 3 the variadic
// one.
const Overload* Select(lua_State* L, const Function* f, int n) {
    if (f->overloads.size() == 1) {
        const Overload& o = f->overloads.front();
        if (o.raw || (o.variadic ? n >= o.arity : n == o.arity)) return &o;
        return nullptr;
    }
    const Overload* exact = nullptr;
    int exactCount = 0;
    const Overload* variadic = nullptr;
    for (const Overload& o : f->overloads) {
        if (o.raw) return &o;
        if (o.arity == n && !o.variadic) {
            if (exact == nullptr) exact = &o;
            ++exactCount;
        } else if (o.variadic && n >= o.arity && variadic == nullptr) {
            variadic = &o;
        }
    }
    if (exactCount == 1) return exact;
    if (exactCount > 1) {
        // Several overloads share this count, so the types decide and the first match in binding
        // order wins. Bind the narrower overload first.
        for (const Overload& o : f->overloads)
            if (o.arity == n && !o.variadic && o.matches(L)) return &o;
        return nullptr;
    }
    return variadic;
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
        // Has to be called from inside the handler, because PushCallError rethrows the current
        // exception to find out its type.
        return PushCallError(L, f);
    }
}

int BoxGc(lua_State* L) {
    if (Box* b = ToBox(L, 1)) {
        if (b->ops->destroy != nullptr) b->ops->destroy(b);
        b->magic = 0;
    }
    return 0;
}

int BoxEq(lua_State* L) {
    Box* a = ToBox(L, 1);
    Box* b = ToBox(L, 2);
    bool same = a != nullptr && b != nullptr && a->identity == b->identity;
    // An engine object's address can be handed to a later object once it is
    // destroyed: the handles tell the two apart.
    if (same && (a->ops == &HandleHolder::kOps || b->ops == &HandleHolder::kOps)) {
        using Handle = engine::Ref<engine::Object>;
        // The holders are compared first, so both storages are read as handles only when both
        // really hold one.
        same = a->ops == b->ops &&
               *static_cast<const Handle*>(a->Storage()) == *static_cast<const Handle*>(b->Storage());
    }
    lua_pushboolean(L, same ? 1 : 0);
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
        lua_pushfstring(L, "%s: %p", b->meta->fullName.c_str(), b->identity);
    }
    return 1;
}

// Makes a member table whose misses fall through to the base's table.
void NewMemberTable(lua_State* L, int baseRef, int& out) {
    lua_newtable(L);
    if (baseRef != LUA_NOREF) {
        lua_createtable(L, 0, 1);
        lua_rawgeti(L, LUA_REGISTRYINDEX, baseRef);
        lua_setfield(L, -2, "__index");
        lua_setmetatable(L, -2);
    }
    // luaL_ref pops what it stores, so a copy is pushed and the table itself stays on the stack
    // for BeginClass.
    lua_pushvalue(L, -1);
    out = luaL_ref(L, LUA_REGISTRYINDEX);
}

}  // namespace

int PushArityError(lua_State* L, const Function* f) {
    lua_pushfstring(L, f->ctor ? "invalid arguments to ctor method: %s" : "invalid arguments to method: %s",
                    f->name.c_str());
    return -1;
}

// Turns the exception being handled into a message on the stack, trying the specific types before
// std::exception. A wrong first argument to Show of class UI.Panel gives "bad argument #1 to
// 'UI.Panel.Show' (...)". A LuaError passes its text on without the function name.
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

// lua_error may leave by a long jump that skips destructors. It is therefore called here, where
// only a pointer and an int are alive, after DispatchProtected has returned.
int Dispatch(lua_State* L) {
    auto* f = static_cast<const Function*>(lua_touserdata(L, lua_upvalueindex(1)));
    int n = DispatchProtected(L, f);
    if (n < 0) return lua_error(L);
    return n;
}

// The closure carries a bare pointer to the record, so the record must outlive it. The direct
// entry is used only while there is a single overload, since it makes no selection; adding an
// overload therefore means pushing a new closure.
void PushFunction(lua_State* L, Function* f) {
    lua_pushlightuserdata(L, f);
    lua_CFunction entry = f->overloads.size() == 1 && f->overloads.front().single != nullptr
                              ? f->overloads.front().single
                              : &Dispatch;
    lua_pushcclosure(L, entry, 1);
}

// The base has to be bound first, as its table references are read here to chain the new tables to
// it. Binding a key twice throws before anything is created.
ClassMeta* Binder::BeginClass(State& state, const void* key, const std::type_info& type,
                              std::string_view nameSpace, std::string_view name, const ClassMeta* base,
                              void* (*upcast)(void*)) {
    lua_State* L = state.L();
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
    m->cacheRef = state.cacheRef();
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
    lua_setfield(L, top + 6, "__newindex");
    // Without getters the plain method table serves as __index, which spares a function call on
    // every method lookup. UsePropertyIndex switches to the closure when the first getter arrives.
    m->hasGetters = base != nullptr && base->hasGetters;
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
        for (const auto& entry : base->functions) {
            const std::string& slotName = entry.first;
            if (slotName.rfind("meta:", 0) != 0) continue;
            // The same closure, so comparisons between base and derived objects work.
            lua_pushstring(L, slotName.c_str() + 5);
            lua_rawgeti(L, LUA_REGISTRYINDEX, base->metatableRef);
            lua_pushstring(L, slotName.c_str() + 5);
            lua_rawget(L, -2);
            lua_remove(L, -2);
            lua_rawset(L, top + 6);
        }
    }
    lua_pushvalue(L, top + 6);
    m->metatableRef = luaL_ref(L, LUA_REGISTRYINDEX);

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
        while (lua_next(L, -2) != 0) {
            // Turns key, value into key, key, value, so that lua_rawset uses up one pair and
            // leaves the key lua_next needs to go on.
            lua_pushvalue(L, -2);
            lua_insert(L, -2);
            lua_rawset(L, top + 7);
        }
    }
    lua_pop(L, 1);
    lua_pushlstring(L, name.data(), name.size());
    lua_pushvalue(L, top + 7);
    lua_rawset(L, -3);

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
    ~OverloadOwner() {
        if (o != nullptr && o->destroy != nullptr) o->destroy(o->fn);
    }
    void Release() { o = nullptr; }
};

// Gives a class (and the classes derived from it) the __index that also reads getters.
void UsePropertyIndex(State& state, ClassMeta* meta) {
    lua_State* L = state.L();
    for (const ClassMeta* c : state.registry().Classes()) {
        // Derived classes are switched as well, because their instances reach the new getter
        // through the chained getter table.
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
        lua_pop(L, 1);
        lua_setfield(L, -3, "__index");
        lua_pop(L, 2);
    }
}
}  // namespace

void Binder::AddMember(State& state, ClassMeta* meta, Slot2 where, const char* name, Overload overload,
                       MemberKind kind) {
    OverloadOwner owner{&overload};
    lua_State* L = state.L();
    // Must come before the getter can be used: an __index that is still the plain method table
    // would never look at the getters.
    if (where == Slot2::Getter && !meta->hasGetters) UsePropertyIndex(state, meta);
    int tableRef = LUA_NOREF;
    switch (where) {
        case Slot2::Method:
            tableRef = meta->methodsRef;
            break;
        case Slot2::Getter:
            tableRef = meta->gettersRef;
            break;
        case Slot2::Setter:
            tableRef = meta->settersRef;
            break;
        case Slot2::StaticMethod:
            tableRef = meta->classRef;
            break;
        case Slot2::StaticGetter:
            tableRef = meta->staticGettersRef;
            break;
        case Slot2::StaticSetter:
            tableRef = meta->staticSettersRef;
            break;
    }
    int top = lua_gettop(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, tableRef);
    // An existing own member of the same name: one more overload.
    std::string key = std::to_string(static_cast<int>(where)) + ":" + name;
    auto it = meta->functions.find(key);
    if (it != meta->functions.end()) {
        auto* existing = static_cast<Function*>(it->second);
        existing->overloads.push_back(overload);
        // Released only after push_back has copied the overload. If push_back throws, the owner
        // still frees the callable; released too late, it would be freed twice.
        owner.Release();
        for (auto& info : meta->members)
            if (info.name == name && info.kind == kind) ++info.overloads;
        lua_pushstring(L, name);
        PushFunction(L, existing);  // now the selecting entry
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
    PushFunction(L, f);
    lua_rawset(L, top + 1);
    // A setter gets no member entry of its own; it upgrades the entry its getter made, so the
    // getter should be bound first.
    if (where != Slot2::Setter && where != Slot2::StaticSetter) {
        meta->members.push_back(MemberInfo{name, kind, 1});
    } else {
        // A setter makes its property read/write.
        for (auto& info : meta->members) {
            if (info.name != name) continue;
            if (info.kind == MemberKind::ReadOnlyProperty) info.kind = MemberKind::Property;
            if (info.kind == MemberKind::ReadOnlyStaticProperty) info.kind = MemberKind::StaticProperty;
        }
    }
    lua_settop(L, top);
}

// Keeps the constructor in a record on the class and puts no closure into the class table, so
// binding it this way does not give scripts a New to call.
void Binder::SetNonPublicCtor(State& state, ClassMeta* meta, Overload overload) {
    OverloadOwner owner{&overload};
    auto* f = static_cast<Function*>(meta->nonPublicCtor);
    if (f == nullptr) {
        f = state.registry().NewFunction(meta->fullName + ".New");
        f->ctor = true;
        meta->nonPublicCtor = f;
    }
    f->overloads.push_back(overload);
    owner.Release();
    meta->members.push_back({"New", MemberKind::Constructor, static_cast<int>(f->overloads.size())});
}

// Adds an operator to a class and to the classes already derived from it. The refused names are
// the ones that member lookup, finalising and class naming depend on.
void Binder::SetMetamethod(State& state, ClassMeta* meta, const char* event, Overload overload) {
    OverloadOwner owner{&overload};
    std::string_view e(event);
    if (e == "__index" || e == "__newindex" || e == "__gc" || e == "__mode" || e == "__name")
        throw std::logic_error("the binder's own metamethod cannot be replaced: " + meta->fullName + "." +
                               event);
    std::string key = "meta:" + std::string(event);
    lua_State* L = state.L();
    Function* f = nullptr;
    auto it = meta->functions.find(key);
    if (it != meta->functions.end()) {
        f = static_cast<Function*>(it->second);
    } else {
        f = state.registry().NewFunction(meta->fullName + "." + event);
        meta->functions.emplace(std::move(key), f);
    }
    f->overloads.push_back(overload);
    owner.Release();
    PushFunction(L, f);
    int closure = lua_gettop(L);
    // Derived classes share it unless they have their own.
    for (const ClassMeta* c : state.registry().Classes()) {
        if (!c->DerivesFrom(meta)) continue;
        // A derived class with its own version of the operator keeps it.
        if (c != meta && c->functions.count("meta:" + std::string(event)) != 0) continue;
        lua_rawgeti(L, LUA_REGISTRYINDEX, c->metatableRef);
        lua_pushstring(L, event);
        lua_pushvalue(L, closure);
        lua_rawset(L, -3);
        lua_pop(L, 1);
    }
    lua_settop(L, closure - 1);
}

void Binder::SetConstant(State& state, ClassMeta* meta, const char* name, double value) {
    lua_State* L = state.L();
    lua_rawgeti(L, LUA_REGISTRYINDEX, meta->classRef);
    lua_pushstring(L, name);
    lua_pushnumber(L, value);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    meta->members.push_back(MemberInfo{name, MemberKind::Constant, 1});
}

// Lua copies the bytes by length, so the view need not outlive the call and may hold zero bytes.
void Binder::SetConstant(State& state, ClassMeta* meta, const char* name, std::string_view value) {
    lua_State* L = state.L();
    lua_rawgeti(L, LUA_REGISTRYINDEX, meta->classRef);
    lua_pushstring(L, name);
    lua_pushlstring(L, value.data(), value.size());
    lua_rawset(L, -3);
    lua_pop(L, 1);
    meta->members.push_back(MemberInfo{name, MemberKind::Constant, 1});
}

}  // namespace detail
}  // namespace brevin
