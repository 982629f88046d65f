#include "support/SteppedPlayer.h"

#include "engine/core/AsyncPump.h"
#include "engine/web/WebClient.h"

namespace engine::testing {

SteppedPlayer::SteppedPlayer() : clock_(100.0), loop_(scene_, clock_) {
    WebClient::Instance().AttachTo(loop_);
    AsyncPump::Instance().Clear();
    AsyncPump::Instance().AttachTo(loop_);
}

SteppedPlayer::~SteppedPlayer() {
    scene_.DestroyAll();
}

void SteppedPlayer::Step(double dt) {
    clock_.Advance(dt);
    loop_.RunFrame();
}

void SteppedPlayer::StepFrames(int frames, double dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

}  // namespace engine::testing
