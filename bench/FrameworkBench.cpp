// The framework's per-frame paths: one frame-driver pass over registered frame
// objects, actions and repeat functions, and one acting timer pump.

#include <benchmark/benchmark.h>

#include <memory>

#include "framework/frame/Frame.h"
#include "framework/frame/FrameUtil.h"
#include "framework/routine/Timer.h"

namespace {

using Ostrel::Framework::Frame;
using Ostrel::Framework::FrameUtil;

class Idle : public Frame {
public:
    Idle() { update_active = true; }
    void M_update() override { benchmark::DoNotOptimize(this); }
};

// Frame objects and repeat functions stay registered; state.range(0) of each.
void BM_FrameDriverPass(benchmark::State& state) {
    static bool registered = false;
    static int calls = 0;
    if (!registered) {
        registered = true;
        for (int64_t i = 0; i < state.range(0); ++i) {
            FrameUtil::M_register(std::make_shared<Idle>());
            FrameUtil::M_register([] { return ++calls > 0; });
        }
    }
    for (auto _ : state) {
        FrameUtil::M_nextFrameDo([] { ++calls; });
        FrameUtil::M_update();
    }
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_FrameDriverPass)->Arg(100);

// Two pump calls (one acting) over state.range(0) endless timers.
void BM_TimerPump(benchmark::State& state) {
    Timer timer;
    int fired = 0;
    for (int64_t i = 0; i < state.range(0); ++i)
        timer.AddC(0.1f, 0, [&fired](const Timer::Params&) { ++fired; });
    for (auto _ : state) {
        timer.FixedUpdate();
        timer.FixedUpdate();
    }
    benchmark::DoNotOptimize(fired);
}
BENCHMARK(BM_TimerPump)->Arg(200);

}  // namespace

BENCHMARK_MAIN();
