// The scratch card's eraser: the cost of one pointer event (a disc of radius
// 50) and of one frame of the automatic erase (one 70 x 70 block), on 512 x 512
// and 1024 x 1024 covers, against an empty frame of the same stepped player in
// the same run. The pointer event also counts heap allocations once running
// (expected: none). Figures in docs/PERFORMANCE.md.

#include <benchmark/benchmark.h>

#include "CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine/graphics/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/RawImage.h"
#include "games/scratch/EraseHandler.h"
#include "support/SteppedPlayer.h"

using benchsupport::gAllocations;

namespace {

struct Cover {
    testsupport::SteppedPlayer player;
    EraseHandler* eraser = nullptr;

    explicit Cover(int size) {
        auto texture = std::make_shared<engine::Texture2D>(size, size);
        for (auto& p : texture->GetRawTextureData()) p = {128, 128, 128, 255};
        auto* go = engine::GameObject::Create("Cover");
        go->SetActive(false);
        go->AddComponent<engine::RawImage>()->set_texture(texture);
        eraser = go->AddComponent<EraseHandler>();
        eraser->finishPercent = 2.0f;  // never finishes: every event does its full work
        go->SetActive(true);
        eraser->Init();
        player.Step();
    }
};

void BM_EmptyFrame(benchmark::State& state) {
    Cover cover(static_cast<int>(state.range(0)));
    for (auto _ : state) cover.player.Step(0.02);
}

void BM_EraserPointerEvent(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    Cover cover(size);
    const float half = static_cast<float>(size) / 2.0f - 60.0f;
    float x = -half;
    // Warm up: the first event may size anything lazily.
    cover.eraser->PointerDown({x, 0.0f});
    const long long before = gAllocations.load();
    long events = 0;
    for (auto _ : state) {
        x += 37.0f;
        if (x > half) x = -half;
        cover.eraser->PointerDown({x, x * 0.5f});
        ++events;
    }
    state.counters["allocs/event"] =
        static_cast<double>(gAllocations.load() - before) / static_cast<double>(events);
}

void BM_EraserAutoFrame(benchmark::State& state) {
    Cover cover(static_cast<int>(state.range(0)));
    cover.eraser->finishPercent = 0.9f;
    cover.eraser->PlayEraseAnim();
    for (auto _ : state) {
        if (!cover.eraser->isPlaying) {
            state.PauseTiming();
            cover.eraser->Init();
            cover.eraser->PlayEraseAnim();
            state.ResumeTiming();
        }
        cover.player.Step(0.02);
    }
}

}  // namespace

BENCHMARK(BM_EmptyFrame)->Arg(512)->Arg(1024);
BENCHMARK(BM_EraserPointerEvent)->Arg(512)->Arg(1024);
BENCHMARK(BM_EraserAutoFrame)->Arg(512)->Arg(1024);
BENCHMARK_MAIN();
