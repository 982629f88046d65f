#pragma once
// Base of the managers that the facade registers on the manager object; it has
// no behaviour of its own.

#include "frame/mvc/managers/Base.h"

namespace DravikGame {

class Manager : public Base {
public:
    Manager() = default;
};

}  // namespace DravikGame
