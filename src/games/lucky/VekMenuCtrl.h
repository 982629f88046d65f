#pragma once
// The lucky games play no sound and credit nothing themselves: they call
// functions of the Lua controller module "VekMenuCtrl" by name (Util.CallMethod).
// Without a Lua state the call does nothing; a missing function is logged by
// Util; a Lua error leaves through the caller (the engine's guard logs it).

#include <string_view>
#include <vector>

#include "brevin/core/state/LuaFunction.h"

namespace lucky::VekMenuCtrl {

inline constexpr const char* kModule = "VekMenuCtrl";

void Call(std::string_view function, const std::vector<brevin::Value>& args = {});

}  // namespace lucky::VekMenuCtrl
