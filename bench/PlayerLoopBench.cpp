// Cost of one frame of the player loop: many behaviours' Update, and many
// routines waiting for the next frame.

#include <benchmark/benchmark.h>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "support/SteppedPlayer.h"

namespace {

struct Ticker : engine::Behaviour {
    int ticks = 0;
    void Update() override { ++ticks; }
    engine::Routine Forever() {
        for (;;) {
            ++ticks;
            co_yield nullptr;
        }
    }
};

void BM_FrameWithUpdates(benchmark::State& state) {
    testsupport::SteppedPlayer player;
    for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("t")->AddComponent<Ticker>();
    player.Step(0.01);
    for (auto _ : state) player.Step(0.01);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithUpdates)->Arg(100)->Arg(1000)->Arg(10000);

void BM_FrameWithRoutines(benchmark::State& state) {
    testsupport::SteppedPlayer player;
    auto* host = engine::GameObject::Create("host")->AddComponent<Ticker>();
    for (int i = 0; i < state.range(0); ++i) host->StartCoroutine(host->Forever());
    player.Step(0.01);
    for (auto _ : state) player.Step(0.01);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithRoutines)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
