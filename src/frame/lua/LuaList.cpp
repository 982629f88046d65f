#include "frame/lua/LuaList.h"

namespace Ostrel::Game {

void LuaList::Dispose() {
    Drop(list_string);
    Drop(list_int);
    Drop(list_float);
    Drop(list_vector2);
    Drop(list_vector3);
}

}  // namespace Ostrel::Game
