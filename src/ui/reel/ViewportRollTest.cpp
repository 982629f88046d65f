/*
 * Drives a reel widget by hand from a column of on-screen buttons. Awake hooks the widget's native
 * callbacks and then lays it out upward; from then on the widget reports cells back, which are
 * logged and labelled here. OnGUI turns each pressed button into one call on the widget or on each
 * of its columns. The one value kept between presses is the speed rate.
 */
#include "ui/reel/ViewportRollTest.h"

#include "engine/app/GUI.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Text.h"
#include "frame/util/Util.h"

namespace {
constexpr int kEntries = 10;  // "0" .. "9"
}

ViewportRollTest::ViewportRollTest() : stopDuration(0.7f), speed(1.0f) {}

// The callbacks go in before Init, because Init reports the first cells through cOnInit.
void ViewportRollTest::Awake() {
    ViewportRoll* roll = scroll.Get();
    if (roll == nullptr) return;
    // The roller keeps these callbacks and can outlive the demo, so they test this reference
    // before writing.
    engine::Ref<ViewportRollTest> self(this);
    roll->cOnInit = [self](int x, int y, int r, engine::RectTransform* cell) {
        Util::Log("<color=red>OnInit</color>==>" + Fields(x, y, r, cell));
        if (self != nullptr) Write(cell, std::to_string(r));
    };
    roll->cOnPageContentChange = [self](int x, int y, int r, engine::RectTransform* cell) {
        Util::Log("<color=yellow>OnChange</color>==>" + Fields(x, y, r, cell));
        if (self != nullptr) Write(cell, std::to_string(r));
    };
    // Needs no reference to the demo: it uses static helpers only, and the "S" replaces the index
    // shown before.
    roll->cOnStopUpdate = [](int x, int y, int r, engine::RectTransform* cell) {
        Util::Log("<color=green>OnStop</color>==>" + Fields(x, y, r, cell));
        Write(cell, "S");
    };
    roll->cOnStopped = [](int, int, int, engine::RectTransform*) {};
    for (int i = 0; i < kEntries; ++i) dataList.push_back(std::to_string(i));
    // Measuring comes first, since GetAverageHeight only returns a stored field that starts at 0.
    // A third of the height makes one page: 300 gives 100.
    roll->MeasureSize();
    roll->SetPageHeight(roll->GetAverageHeight() / 3.0f);
    roll->Init(ViewportRollDirection::UP);
}

std::string ViewportRollTest::Fields(int x, int y, int r, engine::RectTransform* cell) {
    return "xIndex:" + std::to_string(x) + " , yIndex:" + std::to_string(y) +
           " , realIndex:" + std::to_string(r) + " , item:" +
           (cell != nullptr ? cell->gameObject()->name() + " (RectTransform)" : std::string("null"));
}

// Does nothing when the cell, its child "Text" or the label component is missing.
void ViewportRollTest::Write(engine::RectTransform* cell, const std::string& text) {
    if (cell == nullptr) return;
    engine::Transform* child = cell->transform()->Find("Text");
    engine::Text* label = child != nullptr ? child->gameObject()->GetComponent<engine::Text>() : nullptr;
    if (label != nullptr) label->set_text(text);
}

// The action is a plain function pointer, so its lambdas cannot capture; the demo is passed as the
// third argument to give them `speed`.
void ViewportRollTest::ForEachColumn(void (*action)(ViewportRoll&, int, ViewportRollTest&)) {
    ViewportRoll* roll = scroll.Get();
    if (roll == nullptr) return;
    for (int i = 0; i < static_cast<int>(roll->voList.size()); ++i) action(*roll, i, *this);
}

void ViewportRollTest::OnGUI() {
    engine::GUIStyle style;
    float y = 20.0f;
    auto button = [&y, &style](const char* text) {
        // The y offset advances whether or not the button is pressed, so positions stay fixed: 20,
        // 90, 160 and so on down to 510.
        const bool pressed = engine::GUI::Button(engine::Rect(20, y, 200, 60), text, style);
        y += 70.0f;
        return pressed;
    };
    if (button("RunStop"))
        ForEachColumn([](ViewportRoll& r, int i, ViewportRollTest&) { r.StepRun(i, 1.0f, 0); });
    if (button("RunStop1"))
        ForEachColumn([](ViewportRoll& r, int i, ViewportRollTest&) { r.StepRun(i, 1.0f, 1); });
    if (button("Run")) ForEachColumn([](ViewportRoll& r, int i, ViewportRollTest&) { r.Run(i, 0.1f); });
    // The button is tested before the widget, so it is still drawn when there is no widget.
    if (button("StopImmediately") && scroll != nullptr) scroll->StopImmediately();
    if (button("ContinueRun"))
        ForEachColumn([](ViewportRoll& r, int i, ViewportRollTest&) { r.ContinueRun(i); });
    if (button("AddSpeed1")) {
        // The rate passed on is the running total, not the step: from 1, two presses send 2 and
        // then 3.
        speed += 1.0f;
        ForEachColumn([](ViewportRoll& r, int i, ViewportRollTest& t) { r.SetSpeedRate(i, t.speed, true); });
    }
    if (button("ReduceSpeed1")) {
        speed -= 1.0f;
        ForEachColumn([](ViewportRoll& r, int i, ViewportRollTest& t) { r.SetSpeedRate(i, t.speed, true); });
    }
    if (button("Stop"))
        ForEachColumn([](ViewportRoll& r, int i, ViewportRollTest&) { r.Stop(i, 0, 0.0f, 1.0f); });
}
