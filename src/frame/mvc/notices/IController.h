/*
 * Abstract interface that ties a notice name either to a command factory, whose command is then
 * run for the message, or to views that receive the message themselves, with matching calls to
 * undo and query.
 */
#pragma once
// The notice dispatcher's operations.

#include <string>
#include <vector>

#include "frame/mvc/notices/ICommand.h"

namespace DravikGame {

class IMessage;
class IView;

class IController {
public:
    virtual ~IController() = default;
    virtual void RegisterCommand(const std::string& name, CommandType commandType) = 0;
    virtual void RegisterViewCommand(IView* view, const std::vector<std::string>& names) = 0;
    virtual void ExecuteCommand(IMessage& message) = 0;
    virtual void RemoveCommand(const std::string& name) = 0;
    virtual void RemoveViewCommand(IView* view, const std::vector<std::string>& names) = 0;
    virtual bool HasCommand(const std::string& name) const = 0;
};

}  // namespace DravikGame
