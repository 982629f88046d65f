/*
 * Forwards a function name and its arguments to Util::CallMethod under the module kModule.
 */
#include "games/lucky/VekMenuCtrl.h"

#include "frame/util/Util.h"

namespace lucky::VekMenuCtrl {

void Call(std::string_view function, const std::vector<brevin::Value>& args) {
    Util::CallMethod(kModule, function, args);
}

}  // namespace lucky::VekMenuCtrl
