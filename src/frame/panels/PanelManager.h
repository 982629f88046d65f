#pragma once
// The panel manager: builds the UI root and opens panels on its layers. For
// now only its place among the managers and the two start-up steps the game
// manager waits for; without the UI root and the update panel's template
// (they come with the panel work) each step goes straight to its completion,
// and the hot update's notices reach whichever views registered for them.

#include <functional>
#include <utility>

#include "frame/mvc/Manager.h"

namespace DravikGame {

class PanelManager : public Manager {
public:
    PanelManager() = default;

    // Builds the UI root, then calls completion.
    void StartInit(std::function<void()> completion) {
        if (completion) completion();
    }
    // Opens the update panel, then calls completion.
    void OpenUpdatePanel(std::function<void()> completion) {
        if (completion) completion();
    }
};

}  // namespace DravikGame
