#include "frame/lua/LuaList.h"

namespace Ostrel::Game {

void LuaList::Dispose() {
    list_string.reset();
    list_int.reset();
    list_float.reset();
    list_vector2.reset();
    list_vector3.reset();
}

}  // namespace Ostrel::Game
