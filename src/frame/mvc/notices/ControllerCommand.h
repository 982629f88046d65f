#pragma once
// Base of the commands: does nothing with a notice.

#include "frame/mvc/notices/ICommand.h"

namespace DravikGame {

class ControllerCommand : public ICommand {
public:
    void Execute(IMessage& /*message*/) override {}
};

}  // namespace DravikGame
