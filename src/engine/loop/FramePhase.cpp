/*
 * Maps each frame phase to a fixed text, used by PlayerLoop::RunHooks to describe a hook.
 */
#include "engine/loop/FramePhase.h"

namespace engine {

const char* FramePhaseName(FramePhase phase) {
    switch (phase) {
        case FramePhase::FrameStart:
            return "FrameStart";
        case FramePhase::FixedStep:
            return "FixedStep";
        case FramePhase::Poll:
            return "Poll";
        case FramePhase::Late:
            return "Late";
        case FramePhase::EndOfFrame:
            return "EndOfFrame";
        case FramePhase::FrameEnd:
            return "FrameEnd";
    }
    // Reached only by a value that is none of the enumerators.
    return "?";
}

}  // namespace engine
