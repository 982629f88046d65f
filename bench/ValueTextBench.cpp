// The text form of values sits under every log line and every Lua-facing
// conversion to text: measure the common kinds.
#include <benchmark/benchmark.h>

#include <string>

#include "framework/values/BigNum.h"
#include "framework/values/ValueText.h"

namespace {

using Ostrel::Framework::ValueText;

void BM_AppendDouble(benchmark::State& state) {
    std::string out;
    double v = 0.1;
    for (auto _ : state) {
        out.clear();
        ValueText::Append(out, v);
        benchmark::DoNotOptimize(out.data());
        v += 1.25;
    }
}
BENCHMARK(BM_AppendDouble);

void BM_JoinMixed(benchmark::State& state) {
    for (auto _ : state) {
        std::string line = ValueText::Join(",", "score", 12345, 2.5f, true, nullptr);
        benchmark::DoNotOptimize(line.data());
    }
}
BENCHMARK(BM_JoinMixed);

void BM_BigNumMultiplyToString(benchmark::State& state) {
    const BigNum a(std::string("40000000000000000000000")), b(std::string("25"));
    for (auto _ : state) {
        std::string text = (a * b).ToString();
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_BigNumMultiplyToString);

}  // namespace

BENCHMARK_MAIN();
