/*
 * Turns a notice's body into an id and a Lua value for the scripts; a wrongly typed body throws
 * even when there is no Lua state.
 */
#include "frame/net/SocketCommand.h"

#include <any>

#include "brevin/core/binder/Object.h"
#include "brevin/core/state/State.h"
#include "frame/mvc/notices/IMessage.h"
#include "frame/net/ByteBuffer.h"
#include "frame/util/Util.h"

namespace DravikGame {

void SocketCommand::Execute(IMessage& message) {
    const std::any& body = message.Body();
    if (!body.has_value()) return;
    const Body& data = std::any_cast<const Body&>(body);
    brevin::State* state = Util::LuaState();
    if (state == nullptr) return;
    lua_State* L = state->L();
    // The value is taken before the pop restores the stack's height.
    brevin::Stack<std::shared_ptr<ByteBuffer>>::Push(L, data.second);
    brevin::Value buffer = brevin::Value::FromStack(L, -1);
    lua_pop(L, 1);
    Util::CallMethod("Network", "OnSocket", {data.first, std::move(buffer)});
}

}  // namespace DravikGame
