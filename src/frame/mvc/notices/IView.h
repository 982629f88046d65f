#pragma once
// A receiver of notices registered with the dispatcher by notice name.

namespace DravikGame {

class IMessage;

class IView {
public:
    virtual ~IView() = default;
    virtual void OnMessage(IMessage& message) = 0;
};

}  // namespace DravikGame
