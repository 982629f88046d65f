#pragma once
// Hands a socket notice to the scripts: a body (message id, buffer) goes to the
// Lua function "Network.OnSocket" with the id and the buffer; an empty body does
// nothing; any other body is a cast failure (std::bad_any_cast).

#include <memory>
#include <utility>

#include "frame/mvc/notices/ControllerCommand.h"

class ByteBuffer;

namespace DravikGame {

class SocketCommand : public ControllerCommand {
public:
    using Body = std::pair<int, std::shared_ptr<ByteBuffer>>;
    void Execute(IMessage& message) override;
};

}  // namespace DravikGame
