/*
 * Joins one scene, clock and loop, and attaches the shared web client and async pump to that loop.
 */
#include "support/SteppedPlayer.h"

#include "engine/core/AsyncPump.h"
#include "engine/web/WebClient.h"

namespace testsupport {

SteppedPlayer::SteppedPlayer() : clock_(100.0), loop_(scene_, clock_) {
    engine::WebClient::Instance().AttachTo(loop_);
    engine::AsyncPump::Instance().Clear();
    engine::AsyncPump::Instance().AttachTo(loop_);
}

SteppedPlayer::~SteppedPlayer() {
    scene_.DestroyAll();
}

void SteppedPlayer::Step(double dt) {
    // The clock moves first, so the frame runs at the new time.
    clock_.Advance(dt);
    loop_.RunFrame();
}

void SteppedPlayer::StepFrames(int frames, double dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

}  // namespace testsupport
