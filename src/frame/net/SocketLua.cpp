/*
 * Makes the message buffer and the network manager usable from scripts. Most entries bind a C++
 * member directly; lambdas and one raw Lua function stand in where nil, byte strings or a variable
 * number of arguments and results need their own handling.
 */
#include "frame/net/SocketLua.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "brevin/core/binder/Class.h"
#include "brevin/core/state/LuaFunction.h"
#include "engine/scene/Behaviour.h"
#include "frame/net/ByteBuffer.h"
#include "frame/net/NetworkManager.h"
#include "frame/util/Util.h"

namespace {

// A view over the same memory, not a copy: it holds only as long as the string behind it. The size
// comes along, so zero bytes inside the data count like others.
std::span<const uint8_t> AsBytes(std::string_view s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// NetworkManager:CallMethod(func, ...): "Network." + func with the arguments (none or more, or
// one array of them); returns its results.
int CallNetworkMethod(lua_State* L) {
    // Index 1 is the manager, 2 the function name, and the arguments start at 3: with n = 5 there
    // are 5 - 2 = 3 of them.
    int n = lua_gettop(L);
    // The exact type is tested because lua_tolstring would also accept a number and convert it in
    // place on the stack.
    if (n < 2 || lua_type(L, 2) != LUA_TSTRING)
        throw std::invalid_argument("bad argument #2 (function name expected)");
    std::size_t length = 0;
    const char* func = lua_tolstring(L, 2, &length);
    std::string_view name(func, length);
    brevin::ParamArray args(L, 3, n - 2);
    std::optional<std::vector<brevin::Value>> results = Util::CallMethod("Network", name, args.values);
    if (!results) return 0;
    // Lua promises a C function only a small number of free slots, so room for a long result list
    // is reserved before pushing.
    if (!lua_checkstack(L, static_cast<int>(results->size()))) throw std::runtime_error("Lua stack overflow");
    // Pushed first to last, since Lua takes the top values, as many as the returned count, in that
    // order.
    for (const auto& v : *results) v.Push(L);
    return static_cast<int>(results->size());
}

}  // namespace

void RegisterSocketLua(brevin::State& state) {
    brevin::Class<ByteBuffer>(state, "", "ByteBuffer")
        .Ctor<>()
        .Ctor([](std::optional<std::string_view> data) {
            // A nil argument makes a write buffer, as New() does.
            return data ? std::make_shared<ByteBuffer>(AsBytes(*data)) : std::make_shared<ByteBuffer>();
        })
        .Method("Close", &ByteBuffer::Close)
        .Method("Flush", &ByteBuffer::Flush)
        .Method("ToBytes", &ByteBuffer::ToBytes)
        .Method("WriteByte", &ByteBuffer::WriteByte)
        .Method("WriteShort", &ByteBuffer::WriteShort)
        .Method("WriteInt", &ByteBuffer::WriteInt)
        .Method("WriteLong", &ByteBuffer::WriteLong)
        .Method("WriteFloat", &ByteBuffer::WriteFloat)
        .Method("WriteDouble", &ByteBuffer::WriteDouble)
        .Method("WriteString", &ByteBuffer::WriteString)
        // Bytes, unlike texts, are never absent.
        .Method("WriteBytes",
                [](ByteBuffer& b, std::optional<std::string_view> bytes) {
                    // The buffer itself is argument 1, so the bytes are argument 2. An empty
                    // string is present and passes this check; only an absent value is refused.
                    if (!bytes) throw brevin::ArgError(2, "bytes expected, got nil");
                    b.WriteBytes(AsBytes(*bytes));
                })
        .Method("WriteBuffer", &ByteBuffer::WriteBuffer)
        .Method("ReadByte", &ByteBuffer::ReadByte)
        .Method("ReadShort", &ByteBuffer::ReadShort)
        .Method("ReadInt", &ByteBuffer::ReadInt)
        .Method("ReadLong", &ByteBuffer::ReadLong)
        .Method("ReadFloat", &ByteBuffer::ReadFloat)
        .Method("ReadDouble", &ByteBuffer::ReadDouble)
        .Method("ReadString", &ByteBuffer::ReadString)
        .Method("ReadBytes", &ByteBuffer::ReadBytes)
        .Method("ReadBuffer", &ByteBuffer::ReadBuffer);

    using DravikGame::NetworkManager;
    // A component like any other: its object, its enabled state and the checks of live objects
    // hold for it in Lua.
    brevin::Class<NetworkManager, DravikGame::Manager>(state, "DravikGame", "NetworkManager")
        .Method("OnInit", &NetworkManager::OnInit)
        .Method("Unload", &NetworkManager::Unload)
        .Method("CallMethod", &CallNetworkMethod)
        .StaticMethod("AddEvent", &NetworkManager::AddEvent)
        .Method("SendConnect", &NetworkManager::SendConnect)
        .Method("SendConnectIP", &NetworkManager::SendConnectIP)
        .Method("SendMessage", &NetworkManager::SendMessage)
        .Method("Shutdown", &NetworkManager::Shutdown)
        .Property("oneFpsEventMax", &NetworkManager::oneFpsEventMax);
}
