#pragma once
// Base component of the views that receive notices: OnMessage does nothing
// until a subclass overrides it. A destroyed view is dropped by the dispatcher.

#include "frame/mvc/managers/Base.h"
#include "frame/mvc/notices/IView.h"

namespace DravikGame {

class View : public Base, public IView {
public:
    View() = default;
    void OnMessage(IMessage& /*message*/) override {}
};

}  // namespace DravikGame
