#include "frame/SocketLua.h"

#include <optional>
#include <string>
#include <string_view>

#include "brevin/Class.h"
#include "brevin/LuaFunction.h"
#include "brevin/State.h"
#include "engine/core/Debug.h"
#include "frame/ByteBuffer.h"
#include "frame/NetworkManager.h"

namespace {

std::span<const uint8_t> AsBytes(std::string_view s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// NetworkManager:CallMethod(func, ...): "Network." + func with the arguments; returns its results.
int CallNetworkMethod(lua_State* L) {
    int n = lua_gettop(L);
    if (n < 2 || lua_type(L, 2) != LUA_TSTRING) {
        lua_pushstring(L, "bad argument #2 to 'DravikGame.NetworkManager.CallMethod' (string expected)");
        return lua_error(L);
    }
    std::size_t length = 0;
    const char* func = lua_tolstring(L, 2, &length);
    std::string name = "Network." + std::string(func, length);
    std::vector<brevin::Value> args;
    for (int i = 3; i <= n; ++i) args.push_back(brevin::Value::FromStack(L, i));
    brevin::State* state = brevin::State::From(L);
    std::optional<std::vector<brevin::Value>> results = state->CallFunction(name, args);
    if (!results) return 0;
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
        .Method("WriteBytes", [](ByteBuffer& b, std::string_view bytes) { b.WriteBytes(AsBytes(bytes)); })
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
    brevin::Class<NetworkManager>(state, "DravikGame", "NetworkManager")
        .Method("OnInit", &NetworkManager::OnInit)
        .Method("Unload", &NetworkManager::Unload)
        .Method("CallMethod", &CallNetworkMethod)
        .StaticMethod("AddEvent",
                      [](int event, std::shared_ptr<ByteBuffer> data) {
                          NetworkManager::AddEvent(event, std::move(data));
                      })
        .Method("SendConnect", &NetworkManager::SendConnect)
        .Method("SendConnectIP", &NetworkManager::SendConnectIP)
        .Method("SendMessage", &NetworkManager::SendMessage)
        .Method("Shutdown", &NetworkManager::Shutdown)
        .Property("oneFpsEventMax", &NetworkManager::oneFpsEventMax);
}

namespace DravikGame {

NetworkScripts LuaNetworkScripts(brevin::State& state) {
    NetworkScripts scripts;
    brevin::State* s = &state;
    scripts.call = [s](const std::string& function, const std::vector<std::string>& args) {
        std::vector<brevin::Value> values(args.begin(), args.end());
        s->CallFunction("Network." + function, values);
    };
    scripts.onSocket = [s](int code, const std::shared_ptr<ByteBuffer>& buffer) {
        brevin::LuaFunction f = s->GetFunction("Network.OnSocket");
        if (!f.IsValid()) {
            engine::Debug::LogWarning("Lua function Network.OnSocket not exists");
            return;
        }
        f.Call(code, buffer);
    };
    return scripts;
}

}  // namespace DravikGame
