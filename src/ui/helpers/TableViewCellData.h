#pragma once
// A record of a table cell: its index and kind. Nothing in the app reads it.

#include "engine/scene/Behaviour.h"

namespace SenmorGame {

class TableViewCellData : public engine::Behaviour {
public:
    int cellIndex = 0;
    int cellType = 0;
};

}  // namespace SenmorGame
