#pragma once
// The panel manager: builds the UI root and opens panels on its layers. For now only its place among the
// managers on the manager object; its work comes with the panel work.

#include "frame/mvc/Manager.h"

namespace DravikGame {

class PanelManager : public Manager {
public:
    PanelManager() = default;
};

}  // namespace DravikGame
