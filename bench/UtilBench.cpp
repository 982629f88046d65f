// Util.CallMethod, the path of every by-name call from native code into Lua,
// against the state's own dotted call; and one frame's step of the progress
// factory with many registered progress objects.

#include <benchmark/benchmark.h>

#include <vector>

#include "brevin/core/state/State.h"
#include "frame/util/Util.h"
#include "resources/progress/ProgressFactory.h"

namespace {

void PrepareState(brevin::State& state) {
    state.Start();
    state.DoString("Bench = {} function Bench.Add(a, b) return a + b end");
}

void BM_StateCallFunction(benchmark::State& st) {
    brevin::State state;
    PrepareState(state);
    const std::vector<brevin::Value> args{1, 2};
    for (auto _ : st) benchmark::DoNotOptimize(state.CallFunction("Bench.Add", args));
}
BENCHMARK(BM_StateCallFunction);

void BM_UtilCallMethod(benchmark::State& st) {
    brevin::State state;
    PrepareState(state);
    Util::SetLuaStateResolver([&state] { return &state; });
    const std::vector<brevin::Value> args{1, 2};
    for (auto _ : st) benchmark::DoNotOptimize(Util::CallMethod("Bench", "Add", args));
    Util::SetLuaStateResolver(nullptr);
}
BENCHMARK(BM_UtilCallMethod);

void BM_ProgressFactoryStep(benchmark::State& st) {
    App::ProgressFactory factory([] { return 0.0f; });
    std::vector<std::shared_ptr<App::IProgress>> held;
    for (int i = 0; i < st.range(0); ++i) held.push_back(factory.Create(App::ProgressType::FakeFollow));
    for (auto _ : st) factory.FixedUpdate();
    st.SetItemsProcessed(st.iterations() * st.range(0));
}
BENCHMARK(BM_ProgressFactoryStep)->Arg(16)->Arg(256);

}  // namespace

BENCHMARK_MAIN();
