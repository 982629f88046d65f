/*
 * Converts between Lua tables and protobuf bytes with message types that are known only at run
 * time. Load puts file descriptors into a pool; Encode and Decode look a type up there, make a
 * dynamic message from the factory and walk its fields by reflection, one recursive pair filling
 * messages from tables and another building tables from messages. The pool and factory live in a
 * userdata that the module's functions share as an upvalue, so types loaded by one call are seen
 * by the next. Helpers report failure by throwing, and the entry wrapper turns that into a Lua
 * error.
 */
#include "brevin/modules/Pb.h"

#include "brevin/core/binder/Integers.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace {

namespace gp = google::protobuf;

// One descriptor pool per Lua state (a userdata upvalue of the functions).
struct PbContext {
    // Declared before the factory so that it is destroyed after it: the factory's prototypes refer
    // to descriptors owned by this pool.
    std::unique_ptr<gp::DescriptorPool> pool = std::make_unique<gp::DescriptorPool>();
    std::unique_ptr<gp::DynamicMessageFactory> factory =
        std::make_unique<gp::DynamicMessageFactory>(pool.get());
    void Clear() {
        // The factory goes first for the same reason; replacing the pool under a living factory
        // would leave its prototypes with dangling descriptors.
        factory.reset();
        pool = std::make_unique<gp::DescriptorPool>();
        factory = std::make_unique<gp::DynamicMessageFactory>(pool.get());
    }
};

// The top message has depth 0, so depth 100 is still accepted and 101 is refused. The limit turns
// a table that contains itself into an error instead of endless recursion.
constexpr int kMaxDepth = 100;

class PbError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Collector : public gp::DescriptorPool::ErrorCollector {
public:
    void AddError(const std::string& filename, const std::string& element, const gp::Message*, ErrorLocation,
                  const std::string& message) override {
        // One file can report several errors; they are joined into a single text for the caller.
        if (!text.empty()) text += "; ";
        text += filename + ": " + element + ": " + message;
    }
    std::string text;
};

PbContext* Context(lua_State* L) {
    return static_cast<PbContext*>(lua_touserdata(L, lua_upvalueindex(1)));
}

const gp::Descriptor* FindType(PbContext* ctx, lua_State* L, int idx) {
    size_t n = 0;
    const char* name = lua_tolstring(L, idx, &n);
    if (name == nullptr) throw PbError("message type name expected");
    std::string type(name, n);
    // Descriptors write full names with a leading dot while the pool looks them up without it, so
    // ".game.Item" and "game.Item" both find the same type.
    if (!type.empty() && type.front() == '.') type.erase(0, 1);
    const gp::Descriptor* d = ctx->pool->FindMessageTypeByName(type);
    if (d == nullptr) throw PbError("unknown message type '" + type + "'");
    return d;
}

std::string FieldName(const gp::FieldDescriptor* f) {
    return f->containing_type()->full_name() + "." + f->name();
}

// Reads an integer of the field's exact width or throws an error that names the field. Numbers and
// decimal text both end in ReadInteger, which also reports values that do not fit the type.
template <class I>
I ToInteger(lua_State* L, int idx, const gp::FieldDescriptor* f) {
    if (lua_type(L, idx) == LUA_TNUMBER) {
        double d = lua_tonumber(L, idx);
        // A fraction is refused rather than cut off: 1.5 has floor 1 and fails, 2.0 passes. NaN
        // fails too, because it never equals itself.
        if (std::floor(d) != d) throw PbError("integer expected for " + FieldName(f));
    }
    I v{};
    switch (brevin::ReadInteger<I>(L, idx, v)) {
        case brevin::detail::IntegerRead::Ok:
            return v;
        case brevin::detail::IntegerRead::WrongType:
            throw PbError("number expected for " + FieldName(f));
        case brevin::detail::IntegerRead::OutOfRange:
            throw PbError("integer out of range for " + FieldName(f));
        default:
            throw PbError("bad integer text for " + FieldName(f));
    }
}

template <class I>
void PushInteger(lua_State* L, I v) {
    brevin::PushInteger<I>(L, v);
}

int EnumValue(lua_State* L, int idx, const gp::FieldDescriptor* f) {
    const gp::EnumDescriptor* e = f->enum_type();
    // Tests for a real string and not for text that looks like a number, so "3" is looked up as a
    // value name and fails unless the enum has one, while the number 3 takes the path below.
    if (lua_type(L, idx) == LUA_TSTRING) {
        const gp::EnumValueDescriptor* v = e->FindValueByName(lua_tostring(L, idx));
        if (v == nullptr)
            throw PbError("unknown value '" + std::string(lua_tostring(L, idx)) + "' of enum " +
                          e->full_name());
        return v->number();
    }
    // A number is not checked against the enum's declared values, just against the range of 32
    // bits.
    return ToInteger<std::int32_t>(L, idx, f);
}

void FillMessage(lua_State* L, int idx, gp::Message* msg, int depth);

// Sets (or adds, for repeated fields) one value of a field from the stack.
void SetValue(lua_State* L, int idx, gp::Message* msg, const gp::FieldDescriptor* f, bool add, int depth) {
    // The same switch serves single and repeated fields: add picks the Add call, which appends,
    // and otherwise the Set call overwrites. Using Set on a repeated field, or Add on a single
    // one, is a usage error in protobuf reflection.
    const gp::Reflection* r = msg->GetReflection();
    switch (f->cpp_type()) {
        case gp::FieldDescriptor::CPPTYPE_INT32: {
            auto v = ToInteger<std::int32_t>(L, idx, f);
            add ? r->AddInt32(msg, f, v) : r->SetInt32(msg, f, v);
            break;
        }
        case gp::FieldDescriptor::CPPTYPE_INT64: {
            auto v = ToInteger<std::int64_t>(L, idx, f);
            add ? r->AddInt64(msg, f, v) : r->SetInt64(msg, f, v);
            break;
        }
        case gp::FieldDescriptor::CPPTYPE_UINT32: {
            auto v = ToInteger<std::uint32_t>(L, idx, f);
            add ? r->AddUInt32(msg, f, v) : r->SetUInt32(msg, f, v);
            break;
        }
        case gp::FieldDescriptor::CPPTYPE_UINT64: {
            auto v = ToInteger<std::uint64_t>(L, idx, f);
            add ? r->AddUInt64(msg, f, v) : r->SetUInt64(msg, f, v);
            break;
        }
        case gp::FieldDescriptor::CPPTYPE_DOUBLE:
        case gp::FieldDescriptor::CPPTYPE_FLOAT: {
            // Unlike the integer fields, text is not accepted here, even if it would convert.
            if (lua_type(L, idx) != LUA_TNUMBER) throw PbError("number expected for " + FieldName(f));
            double d = lua_tonumber(L, idx);
            if (f->cpp_type() == gp::FieldDescriptor::CPPTYPE_DOUBLE)
                add ? r->AddDouble(msg, f, d) : r->SetDouble(msg, f, d);
            else
                add ? r->AddFloat(msg, f, static_cast<float>(d)) : r->SetFloat(msg, f, static_cast<float>(d));
            break;
        }
        case gp::FieldDescriptor::CPPTYPE_BOOL: {
            // Only true and false pass. Lua counts 0 as true, so converting other types quietly
            // would surprise.
            if (!lua_isboolean(L, idx)) throw PbError("boolean expected for " + FieldName(f));
            bool b = lua_toboolean(L, idx) != 0;
            add ? r->AddBool(msg, f, b) : r->SetBool(msg, f, b);
            break;
        }
        case gp::FieldDescriptor::CPPTYPE_ENUM: {
            int v = EnumValue(L, idx, f);
            add ? r->AddEnumValue(msg, f, v) : r->SetEnumValue(msg, f, v);
            break;
        }
        case gp::FieldDescriptor::CPPTYPE_STRING: {
            if (lua_type(L, idx) != LUA_TSTRING && lua_type(L, idx) != LUA_TNUMBER)
                throw PbError("string expected for " + FieldName(f));
            // A number is turned into text on a copy: the value may be a map
            // key that lua_next still needs as it is.
            lua_pushvalue(L, idx);
            size_t n = 0;
            const char* s = lua_tolstring(L, -1, &n);
            // Copied with its length before the pop, since the pointer is valid only while Lua
            // still holds the string, and the value may contain zero bytes. The bytes fields come
            // through this case as well.
            std::string v(s, n);
            lua_pop(L, 1);
            add ? r->AddString(msg, f, std::move(v)) : r->SetString(msg, f, std::move(v));
            break;
        }
        case gp::FieldDescriptor::CPPTYPE_MESSAGE: {
            if (!lua_istable(L, idx)) throw PbError("table expected for " + FieldName(f));
            // MutableMessage marks the field as present even when the table is empty, so {}
            // encodes as an empty sub-message and nil as none.
            gp::Message* sub = add ? r->AddMessage(msg, f) : r->MutableMessage(msg, f);
            FillMessage(L, idx, sub, depth + 1);
            break;
        }
    }
}

// Walks the descriptor's fields rather than the table's keys, so a key that matches no field is
// ignored without an error. The stack is back at its starting height after each field.
void FillMessage(lua_State* L, int idx, gp::Message* msg, int depth) {
    if (depth > kMaxDepth) throw PbError("message nesting too deep (a table that contains itself?)");
    // A relative index would point at something else after the first push, so it is made absolute:
    // with 5 values on the stack, -1 becomes 5.
    if (idx < 0) idx = lua_gettop(L) + idx + 1;
    // Each level holds a few slots while deeper levels run, so each one reserves its own.
    if (!lua_checkstack(L, 8)) throw PbError("Lua stack overflow");
    const gp::Descriptor* d = msg->GetDescriptor();
    const gp::Reflection* r = msg->GetReflection();
    for (int i = 0; i < d->field_count(); ++i) {
        const gp::FieldDescriptor* f = d->field(i);
        lua_pushstring(L, f->name().c_str());
        // Raw access runs no metamethods: fields supplied through __index are not seen, and no Lua
        // code runs during the walk.
        lua_rawget(L, idx);
        int v = lua_gettop(L);
        // Nil leaves the field unset. False is not nil and goes on to the type checks.
        if (lua_isnil(L, v)) {
            lua_pop(L, 1);
            continue;
        }
        if (f->is_map()) {
            if (!lua_istable(L, v)) throw PbError("table expected for " + FieldName(f));
            const gp::FieldDescriptor* kf = f->message_type()->map_key();
            const gp::FieldDescriptor* vf = f->message_type()->map_value();
            lua_pushnil(L);
            while (lua_next(L, v) != 0) {
                // Protobuf represents a map as a repeated field of entry messages, each with one
                // key and one value. Both are single fields, hence add is false below. The order
                // of lua_next is unspecified, so the entries of equal tables may be encoded in
                // different orders.
                gp::Message* entry = r->AddMessage(msg, f);
                SetValue(L, -2, entry, kf, false, depth + 1);
                // A message as map value sits two levels deeper than this one, as the entry counts
                // as a level of its own.
                SetValue(L, -1, entry, vf, false, depth + 1);
                // Drops the value but keeps the key, which lua_next needs to find the following
                // pair.
                lua_pop(L, 1);
            }
        } else if (f->is_repeated()) {
            if (!lua_istable(L, v)) throw PbError("table expected for " + FieldName(f));
            // The raw length decides how many elements are read. A nil inside that range reaches
            // SetValue and fails its type check instead of being skipped.
            size_t n = lua_objlen(L, v);
            for (size_t k = 1; k <= n; ++k) {
                lua_rawgeti(L, v, static_cast<int>(k));
                SetValue(L, -1, msg, f, true, depth);
                lua_pop(L, 1);
            }
        } else {
            SetValue(L, v, msg, f, false, depth);
        }
        lua_pop(L, 1);
    }
}

void PushMessage(lua_State* L, const gp::Message& msg, int depth);

// Pushes exactly one Lua value. An index of 0 or more picks that element of a repeated field; -1
// reads a single field.
void PushValue(lua_State* L, const gp::Message& msg, const gp::FieldDescriptor* f, int index, int depth) {
    const gp::Reflection* r = msg.GetReflection();
    bool rep = index >= 0;
    switch (f->cpp_type()) {
        case gp::FieldDescriptor::CPPTYPE_INT32:
            // A double holds each 32-bit integer exactly, so a plain number is enough; the 64-bit
            // cases need PushInteger.
            lua_pushnumber(L, rep ? r->GetRepeatedInt32(msg, f, index) : r->GetInt32(msg, f));
            break;
        case gp::FieldDescriptor::CPPTYPE_INT64:
            PushInteger(L, rep ? r->GetRepeatedInt64(msg, f, index) : r->GetInt64(msg, f));
            break;
        case gp::FieldDescriptor::CPPTYPE_UINT32:
            lua_pushnumber(L, rep ? r->GetRepeatedUInt32(msg, f, index) : r->GetUInt32(msg, f));
            break;
        case gp::FieldDescriptor::CPPTYPE_UINT64:
            PushInteger(L, rep ? r->GetRepeatedUInt64(msg, f, index) : r->GetUInt64(msg, f));
            break;
        case gp::FieldDescriptor::CPPTYPE_DOUBLE:
            lua_pushnumber(L, rep ? r->GetRepeatedDouble(msg, f, index) : r->GetDouble(msg, f));
            break;
        case gp::FieldDescriptor::CPPTYPE_FLOAT:
            lua_pushnumber(L, rep ? r->GetRepeatedFloat(msg, f, index) : r->GetFloat(msg, f));
            break;
        case gp::FieldDescriptor::CPPTYPE_BOOL:
            lua_pushboolean(L, (rep ? r->GetRepeatedBool(msg, f, index) : r->GetBool(msg, f)) ? 1 : 0);
            break;
        case gp::FieldDescriptor::CPPTYPE_ENUM: {
            int v = rep ? r->GetRepeatedEnumValue(msg, f, index) : r->GetEnumValue(msg, f);
            // An open enum can carry a number this descriptor does not list, for example one sent
            // by a newer schema. It is passed on as a number, which EnumValue accepts again when
            // encoding.
            const gp::EnumValueDescriptor* e = f->enum_type()->FindValueByNumber(v);
            if (e != nullptr)
                lua_pushstring(L, e->name().c_str());
            else
                lua_pushnumber(L, v);
            break;
        }
        case gp::FieldDescriptor::CPPTYPE_STRING: {
            // Reflection may return a reference into the message or into this scratch string, so
            // the scratch has to live until the push is done.
            std::string scratch;
            const std::string& s = rep ? r->GetRepeatedStringReference(msg, f, index, &scratch)
                                       : r->GetStringReference(msg, f, &scratch);
            lua_pushlstring(L, s.data(), s.size());
            break;
        }
        case gp::FieldDescriptor::CPPTYPE_MESSAGE:
            PushMessage(L, rep ? r->GetRepeatedMessage(msg, f, index) : r->GetMessage(msg, f), depth + 1);
            break;
    }
}

// Leaves one new table on the stack, and shares the depth limit with FillMessage, so bytes with
// extreme nesting fail cleanly instead of exhausting the stack.
void PushMessage(lua_State* L, const gp::Message& msg, int depth) {
    if (depth > kMaxDepth) throw PbError("message nesting too deep");
    if (!lua_checkstack(L, 8)) throw PbError("Lua stack overflow");
    const gp::Descriptor* d = msg.GetDescriptor();
    const gp::Reflection* r = msg.GetReflection();
    lua_createtable(L, 0, d->field_count());
    int t = lua_gettop(L);
    for (int i = 0; i < d->field_count(); ++i) {
        const gp::FieldDescriptor* f = d->field(i);
        lua_pushstring(L, f->name().c_str());
        if (f->is_map()) {
            lua_newtable(L);
            int n = r->FieldSize(msg, f);
            for (int k = 0; k < n; ++k) {
                const gp::Message& entry = r->GetRepeatedMessage(msg, f, k);
                // Key and value are pushed in the order lua_rawset expects, with the map's table
                // below them at -3.
                PushValue(L, entry, f->message_type()->map_key(), -1, depth + 1);
                PushValue(L, entry, f->message_type()->map_value(), -1, depth + 1);
                lua_rawset(L, -3);
            }
        } else if (f->is_repeated()) {
            int n = r->FieldSize(msg, f);
            lua_createtable(L, n, 0);
            for (int k = 0; k < n; ++k) {
                PushValue(L, msg, f, k, depth);
                // Protobuf counts elements from 0 and Lua arrays from 1, so element 0 lands at key
                // 1. An empty field gives an empty table, not nil.
                lua_rawseti(L, -2, k + 1);
            }
        } else if (f->has_presence() && !r->HasField(msg, f)) {
            // The name pushed above has to go as well, or the next round would start with a stray
            // value on the stack.
            lua_pop(L, 1);  // unset message or optional field: absent
            continue;
        } else {
            // Fields without presence arrive here even when they were not in the bytes and show
            // their default, for example 0 for a plain proto3 int32.
            PushValue(L, msg, f, -1, depth);
        }
        lua_rawset(L, t);
    }
}

// Each entry runs its body in a frame of its own and raises the Lua error only
// once the C++ objects of that frame are gone.
template <int (*Body)(lua_State*, PbContext*)>
int Entry(lua_State* L) {
    // A body returns its count of results, 0 or more, which leaves -1 free to mean that an error
    // text is on top of the stack.
    int n = [L]() -> int {
        try {
            return Body(L, Context(L));
        } catch (const std::exception& e) {
            lua_pushstring(L, e.what());
            return -1;
        }
    }();
    // lua_error leaves by longjmp in a C build of Lua and would skip destructors, so it is called
    // out here, where no object with a destructor is alive.
    if (n < 0) return lua_error(L);
    return n;
}

// A wrong argument raises an error, but bytes that do not parse or build return false and a text,
// so a script can handle bad data itself.
int Load(lua_State* L, PbContext* ctx) {
    size_t n = 0;
    const char* bytes = lua_tolstring(L, 1, &n);
    if (bytes == nullptr) throw PbError("pb.load: descriptor set bytes expected");
    if (n > static_cast<size_t>(std::numeric_limits<int>::max()))
        throw PbError("pb.load: descriptor set too large");
    gp::FileDescriptorSet set;
    if (!set.ParseFromArray(bytes, static_cast<int>(n))) {
        lua_pushboolean(L, 0);
        lua_pushliteral(L, "pb.load: bad descriptor set bytes");
        return 2;
    }
    Collector errors;
    for (const auto& file : set.file()) {
        // A file name already in the pool is skipped, so loading the same set twice is harmless.
        // It also means that a changed definition under the same name has no effect until
        // pb.clear.
        if (ctx->pool->FindFileByName(file.name()) != nullptr) continue;
        // A file builds only if its imports are in the pool already, so the set must list
        // dependencies first. When one fails, the files built before it stay loaded.
        if (ctx->pool->BuildFileCollectingErrors(file, &errors) == nullptr) {
            std::string text = "pb.load: " + (errors.text.empty() ? file.name() : errors.text);
            lua_pushboolean(L, 0);
            lua_pushlstring(L, text.data(), text.size());
            return 2;
        }
    }
    lua_pushboolean(L, 1);
    return 1;
}

int Encode(lua_State* L, PbContext* ctx) {
    const gp::Descriptor* d = FindType(ctx, L, 1);
    if (!lua_istable(L, 2)) throw PbError("pb.encode: table expected");
    // The message must not outlive the factory that made its prototype; as a local it is gone
    // before any later pb.clear can run.
    std::unique_ptr<gp::Message> msg(ctx->factory->GetPrototype(d)->New());
    try {
        FillMessage(L, 2, msg.get(), 0);
    } catch (const PbError& e) {
        // Adds the function's name to errors from the walk, which know just the field.
        throw PbError(std::string("pb.encode: ") + e.what());
    }
    std::string out;
    if (!msg->SerializeToString(&out)) throw PbError("pb.encode: cannot encode " + d->full_name());
    // Encoded bytes may contain zeros, so the length is passed explicitly.
    lua_pushlstring(L, out.data(), out.size());
    return 1;
}

int Decode(lua_State* L, PbContext* ctx) {
    const gp::Descriptor* d = FindType(ctx, L, 1);
    size_t n = 0;
    const char* bytes = lua_tolstring(L, 2, &n);
    if (bytes == nullptr) throw PbError("pb.decode: bytes expected");
    // The parser takes its size as an int, and a larger length would turn negative in the cast.
    if (n > static_cast<size_t>(std::numeric_limits<int>::max()))
        throw PbError("pb.decode: message too large");
    std::unique_ptr<gp::Message> msg(ctx->factory->GetPrototype(d)->New());
    // Parsing also fails when a proto2 required field is absent, not just on malformed bytes.
    if (!msg->ParseFromArray(bytes, static_cast<int>(n)))
        throw PbError("pb.decode: bad bytes for " + d->full_name());
    PushMessage(L, *msg, 0);
    return 1;
}

// Forgets the loaded types; encoding or decoding them afterwards fails as unknown until they are
// loaded again.
int Clear(lua_State*, PbContext* ctx) {
    ctx->Clear();
    return 0;
}

// Lua owns the memory and frees it, so just the destructor is run, to match the placement new in
// luaopen_pb.
int ContextGc(lua_State* L) {
    static_cast<PbContext*>(lua_touserdata(L, 1))->~PbContext();
    return 0;
}

}  // namespace

extern "C" int luaopen_pb(lua_State* L) {
    void* mem = lua_newuserdata(L, sizeof(PbContext));
    // The object is built before the metatable with __gc is attached, so the collector cannot run
    // the destructor on raw memory.
    new (mem) PbContext();
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, &ContextGc);
    lua_setfield(L, -2, "__gc");
    lua_setmetatable(L, -2);
    int ctx = lua_gettop(L);
    lua_createtable(L, 0, 4);
    const std::pair<const char*, lua_CFunction> fns[] = {{"load", &Entry<&Load>},
                                                         {"encode", &Entry<&Encode>},
                                                         {"decode", &Entry<&Decode>},
                                                         {"clear", &Entry<&Clear>}};
    for (const auto& [name, fn] : fns) {
        // Each closure gets the same userdata as upvalue 1, where Context looks for it. These
        // references also keep the pool alive for as long as a function is reachable.
        lua_pushvalue(L, ctx);
        lua_pushcclosure(L, fn, 1);
        lua_setfield(L, -2, name);
    }
    // Takes the userdata out from under the module table, which is then the single result on top.
    lua_remove(L, ctx);
    return 1;
}
