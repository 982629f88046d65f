#pragma once
// A named notice with an optional body and type text, handed by the facade to
// the dispatcher.

#include <any>
#include <string>

namespace DravikGame {

class IMessage {
public:
    virtual ~IMessage() = default;
    virtual const std::string& Name() const = 0;
    virtual const std::any& Body() const = 0;
    virtual void Body(std::any body) = 0;
    virtual const std::string& Type() const = 0;
    virtual void Type(std::string type) = 0;
    virtual std::string ToString() const = 0;
};

}  // namespace DravikGame
