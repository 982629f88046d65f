#pragma once
// A command run for a notice whose name has a command registered. A fresh
// instance is made for every notice.

#include <functional>
#include <memory>

namespace DravikGame {

class IMessage;

class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute(IMessage& message) = 0;
};

// A command class as the dispatcher keeps it: how to make a fresh instance.
using CommandType = std::function<std::unique_ptr<ICommand>()>;

// The command class T (parameterless constructor).
template <class T>
CommandType CommandOf() {
    return [] { return std::make_unique<T>(); };
}

}  // namespace DravikGame
