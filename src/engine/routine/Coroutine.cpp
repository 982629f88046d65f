#include "engine/routine/Coroutine.h"

#include "engine/routine/RoutineScheduler.h"

namespace engine {

bool Coroutine::isRunning() const {
    return state_ != nullptr && !state_->finished;
}

}  // namespace engine
