#pragma once
// Points in the frame where other engine areas hook in (PlayerLoop::AddFrameHook).
// A frame runs, in this order:
//   FrameStart   time advanced; before anything else (input edges reset here)
//   pending Starts
//   per fixed step: FixedUpdate of all, FixedStep hooks (contacts),
//                   routines waiting for a fixed step
//   Update of all
//   Poll         before routines look at finished operations (web pumps here)
//   invokes, then routines waiting for the next frame, a time or an operation
//   LateUpdate of all
//   Late         after LateUpdate (released script references, late beats)
//   end-of-frame routines
//   EndOfFrame   after the end-of-frame routines
//   deferred destroys
//   FrameEnd     last

namespace engine {

enum class FramePhase { FrameStart, FixedStep, Poll, Late, EndOfFrame, FrameEnd };

inline constexpr int kFramePhaseCount = 6;

const char* FramePhaseName(FramePhase phase);

}  // namespace engine
