// The UI mesh: a 1,000-character text rebuilt plain, with the 8-way outline and with the circle
// outline (9 and 11 times the vertices); and the linked text's tag matcher on 10 KB, 100 KB and
// 1 MB texts, against a copy of the same bytes (the least work that touches every byte).

#include <benchmark/benchmark.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/graphics/Font.h"
#include "engine/ui/graphics/Text.h"
#include "support/SteppedPlayer.h"
#include "ui/text/LinkTagMatcher.h"
#include "ui/text/effects/CircleOutline.h"
#include "ui/text/effects/Outline8.h"

namespace {

enum class Effect { None, Outline8, Circle };

void BM_TextRebuild(benchmark::State& state) {
    testsupport::SteppedPlayer player;
    auto* go = engine::GameObject::Create("text");
    go->AddComponent<engine::RectTransform>()->set_sizeDelta({800.0f, 600.0f});
    auto* text = go->AddComponent<engine::Text>();
    std::string s;
    for (int i = 0; i < 1000; ++i) s.push_back(static_cast<char>(i % 50 == 49 ? ' ' : 'a' + i % 26));
    text->set_text(s);
    const auto effect = static_cast<Effect>(state.range(0));
    if (effect == Effect::Outline8) go->AddComponent<Outline8>();
    if (effect == Effect::Circle) go->AddComponent<CircleOutline>();
    for (auto _ : state) {
        text->Rebuild();
        benchmark::DoNotOptimize(text->mesh().vertices.data());
    }
    state.counters["vertices"] = static_cast<double>(text->mesh().vertices.size());
}
BENCHMARK(BM_TextRebuild)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Chat-like text: words, a link now and then, an image tag now and then.
std::string ChatText(std::size_t bytes) {
    std::string s;
    for (int i = 0; s.size() < bytes; ++i) {
        s += "hello there ";
        if (i % 7 == 0) s += "<a href=shop" + std::to_string(i) + ">buy now</a> ";
        if (i % 11 == 0) s += "<quad name=coin size=24 width=1 ab name=icons/> ";
    }
    s.resize(bytes);
    return s;
}

void BM_LinkMatcher(benchmark::State& state) {
    const std::string text = ChatText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        auto links = DravikGame::LinkTagMatcher::Links<char>(text);
        auto images = DravikGame::LinkTagMatcher::Images<char>(text);
        benchmark::DoNotOptimize(links.data());
        benchmark::DoNotOptimize(images.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_LinkMatcher)->Arg(10 << 10)->Arg(100 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

void BM_CopyText(benchmark::State& state) {
    const std::string text = ChatText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::string copy = text;
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_CopyText)->Arg(10 << 10)->Arg(100 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
