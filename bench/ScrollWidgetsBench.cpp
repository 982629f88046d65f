// The scrolling widgets' per-frame cost. A virtual list and a looping data
// grid scrolled at a constant speed over 100, 1,000, 10,000 and 100,000
// entries, each against the same scene without the widget (the frame alone);
// and the reel roller per physics step with 5 columns of 4 cells against an
// empty physics step, counting the allocations made while rolling. Figures in
// docs/PERFORMANCE.md.

#include <benchmark/benchmark.h>

#include "CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "support/QuietLog.h"
#include "support/SteppedPlayer.h"
#include "ui/reel/ViewportRoll.h"
#include "ui/scroll/AddScript.h"
#include "ui/scroll/DataGrid.h"
#include "ui/scroll/ListItem.h"
#include "ui/scroll/VirtualList.h"

using benchsupport::gAllocations;

namespace {

using engine::Vector2;

constexpr float kCellHeight = 40.0f;
constexpr float kSpeed = 37.0f;  // units per frame
constexpr double kFrame = 1.0 / 60.0;

engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, float w, float h) {
    auto* go = engine::GameObject::Create(name);
    auto* r = go->AddComponent<engine::RectTransform>();
    r->set_sizeDelta({w, h});
    if (parent != nullptr) go->transform()->SetParent(parent, false);
    return r;
}

// A content moved down at a constant speed and back up at the ends.
struct PingPong {
    float position = 0.0f;
    float direction = 1.0f;
    float Next(float travel) {
        position += direction * kSpeed;
        if (position >= travel || position <= 0.0f) {
            direction = -direction;
            position = position <= 0.0f ? 0.0f : travel;
        }
        return position;
    }
};

// A 400-tall view; with `list` a virtual list of `entries` rows of 40 (a page
// of 10 and a buffer of 2), without it the same view and content alone.
struct ListScene {
    testsupport::QuietLog quiet;  // the list logs "UP" for every row on the way back
    testsupport::SteppedPlayer player;
    engine::RectTransform* content = nullptr;
    float travel = 0.0f;

    ListScene(int entries, bool list) {
        auto* view = Rect("View", nullptr, 300, 400);
        view->gameObject()->AddComponent<engine::ScrollRect>();
        content = Rect("Content", view->transform(), 300, kCellHeight * static_cast<float>(entries));
        travel = kCellHeight * static_cast<float>(entries) - 400.0f;
        if (!list) return;
        auto* cell = Rect("Cell", view->transform(), 300, kCellHeight);
        cell->gameObject()->AddComponent<ListItem>();
        VirtualList::m_Cell = cell;
        VirtualList::m_Page = {10, 1};
        VirtualList::direction = VirtualList::Direction::Vertical;
        VirtualList* l = AddScript::AddVirtualListScript(content->gameObject());
        l->m_BufferNo = 2;
        std::vector<brevin::Value> data;
        data.reserve(static_cast<std::size_t>(entries));
        for (int i = 0; i < entries; ++i) data.emplace_back(i);
        l->Data(std::move(data));
        player.Step(kFrame);
    }
    ~ListScene() { VirtualList::m_Cell = nullptr; }
};

void RunList(benchmark::State& st, bool list) {
    const int entries = static_cast<int>(st.range(0));
    ListScene scene(entries, list);
    PingPong scroll;
    for (auto _ : st) {
        scene.content->set_anchoredPosition({0, scroll.Next(scene.travel)});
        scene.player.Step(kFrame);
    }
    st.counters["entries"] = entries;
}

void BM_VirtualListFrame(benchmark::State& st) {
    RunList(st, true);
}
void BM_FrameWithoutList(benchmark::State& st) {
    RunList(st, false);
}
BENCHMARK(BM_VirtualListFrame)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithoutList)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMicrosecond);

// A looping data grid of three columns, rows of 110 (cells 100 + 10), in the
// same 400-tall view; the scroll position moves at the same constant speed.
struct GridScene {
    testsupport::SteppedPlayer player;
    engine::ScrollRect* scroll = nullptr;
    float travel = 0.0f;

    GridScene(int entries, bool grid) {
        auto* view = Rect("View", nullptr, 330, 400);
        scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->horizontal = false;
        auto* holder = Rect("Grid", view->transform(), 330, 400);
        const int rows = (entries + 2) / 3;
        auto* content = Rect("Content", holder->transform(), 330, 110.0f * static_cast<float>(rows));
        travel = 110.0f * static_cast<float>(rows) - 400.0f;
        auto* layout = content->gameObject()->AddComponent<engine::GridLayoutGroup>();
        layout->cellSize = {100, 100};
        layout->spacing = {10, 10};
        layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        layout->constraintCount = 3;
        scroll->set_content(content);
        if (!grid) return;
        auto* cell = Rect("Cell", view->transform(), 100, 100);
        cell->gameObject()->SetActive(false);
        holder->gameObject()->SetActive(false);
        auto* g = holder->gameObject()->AddComponent<DataGrid>();
        g->maxLength = entries;
        g->ItemCell = cell->gameObject();
        holder->gameObject()->SetActive(true);
        player.Step(kFrame);
    }
};

void RunGrid(benchmark::State& st, bool grid) {
    const int entries = static_cast<int>(st.range(0));
    GridScene scene(entries, grid);
    PingPong moved;
    for (auto _ : st) {
        const float units = moved.Next(scene.travel);
        scene.scroll->onValueChanged().Invoke({0.0f, 1.0f - units / scene.travel});
        scene.player.Step(kFrame);
    }
    st.counters["entries"] = entries;
}

void BM_DataGridFrame(benchmark::State& st) {
    RunGrid(st, true);
}
void BM_FrameWithoutGrid(benchmark::State& st) {
    RunGrid(st, false);
}
BENCHMARK(BM_DataGridFrame)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithoutGrid)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMicrosecond);

// One physics step (a frame of exactly the fixed step) with 5 rolling columns
// of 4 cells, or with none.
void RunReel(benchmark::State& st, bool reel) {
    testsupport::SteppedPlayer player;
    if (reel) {
        auto* holder = Rect("Reel", nullptr, 500, 100);
        auto* roll = holder->gameObject()->AddComponent<ViewportRoll>();
        for (int x = 0; x < 5; ++x) {
            auto* column = Rect("Column" + std::to_string(x), holder->transform(), 100, 100);
            for (int y = 0; y < 4; ++y) Rect("Cell" + std::to_string(y), column->transform(), 100, 100);
            roll->viewportList.emplace_back(column);
        }
        int changes = 0;
        roll->cOnPageContentChange = [&changes](int, int, int, engine::RectTransform*) { ++changes; };
        roll->MeasureSize();
        roll->Init(ViewportRollDirection::DOWN);
        for (int x = 0; x < 5; ++x) roll->Run(x, 0.1f);
    }
    player.StepFrames(10, 0.02);  // warmed up
    const long long before = gAllocations.load();
    for (auto _ : st) player.Step(0.02);
    st.counters["allocations_per_step"] = benchmark::Counter(
        static_cast<double>(gAllocations.load() - before) / static_cast<double>(st.iterations()));
}

void BM_ReelRollerPhysicsStep(benchmark::State& st) {
    RunReel(st, true);
}
void BM_EmptyPhysicsStep(benchmark::State& st) {
    RunReel(st, false);
}
BENCHMARK(BM_ReelRollerPhysicsStep)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_EmptyPhysicsStep)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
