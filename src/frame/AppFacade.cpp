#include "frame/AppFacade.h"

namespace DravikGame {

void AppFacade::InitFramework() {
    Facade::InitFramework();
}

}  // namespace DravikGame
