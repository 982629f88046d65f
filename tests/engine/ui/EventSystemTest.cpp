#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/UIEvent.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/RectMask2D.h"
#include "engine/ui/widgets/Button.h"
#include "support/QuietLog.h"
#include "support/SteppedPlayer.h"
#include "support/UiTestSupport.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// Writes every event it receives as "<object>:<event>".
struct Recorder : engine::Behaviour,
                  engine::IPointerEnterHandler,
                  engine::IPointerExitHandler,
                  engine::IPointerDownHandler,
                  engine::IPointerUpHandler,
                  engine::IPointerClickHandler,
                  engine::IBeginDragHandler,
                  engine::IDragHandler,
                  engine::IEndDragHandler,
                  engine::IDropHandler,
                  engine::ISelectHandler,
                  engine::IDeselectHandler,
                  engine::ISubmitHandler {
    std::vector<std::string>* log = nullptr;
    void Note(const char* what) { log->push_back(gameObject()->name() + ":" + what); }
    void OnPointerEnter(engine::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Note("exit"); }
    void OnPointerDown(engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Note("up"); }
    void OnPointerClick(engine::PointerEventData&) override { Note("click"); }
    void OnBeginDrag(engine::PointerEventData&) override { Note("begin"); }
    void OnDrag(engine::PointerEventData&) override { Note("drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Note("end"); }
    void OnDrop(engine::PointerEventData&) override { Note("drop"); }
    void OnSelect(engine::BaseEventData&) override { Note("select"); }
    void OnDeselect(engine::BaseEventData&) override { Note("deselect"); }
    void OnSubmit(engine::BaseEventData&) override { Note("submit"); }
};

std::vector<std::string> Names(const std::vector<engine::RaycastResult>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.gameObject->name());
    return out;
}

TEST(UiRaycast, FrontToBackThroughCanvasOrderAndHierarchy) {
    testsupport::SteppedPlayer player;
    testsupport::UiScreen back(0, "Back");
    testsupport::UiScreen front(5, "Front");
    back.Rect("b1", 100, 100, 100, 100);
    auto* b2 = back.Rect("b2", 100, 100, 100, 100);
    back.Rect("b2child", 100, 100, 20, 20, b2);
    front.Rect("f1", 120, 100, 100, 100);
    auto* off = front.Rect("off", 100, 100, 100, 100);
    off->GetComponent<engine::Image>()->raycastTarget = false;
    auto* passing = front.Rect("passing", 100, 100, 100, 100);
    passing->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    auto* hidden = front.Rect("hidden", 100, 100, 100, 100);
    hidden->SetActive(false);

    EXPECT_EQ(Names(back.events->RaycastAll({100, 100})),
              (std::vector<std::string>{"f1", "b2child", "b2", "b1"}));
    EXPECT_EQ(Names(back.events->RaycastAll({160, 100})), (std::vector<std::string>{"f1"}));
    EXPECT_TRUE(back.events->RaycastAll({400, 400}).empty());
    // Raising the back canvas puts it in front.
    back.canvas->sortingOrder = 9;
    EXPECT_EQ(Names(back.events->RaycastAll({100, 100})).front(), "b2child");
}

TEST(UiRaycast, AMaskClipsWhatLiesOutsideIt) {
    testsupport::SteppedPlayer player;
    testsupport::UiScreen ui;
    auto* viewport = ui.Rect("viewport", 100, 100, 100, 100, nullptr, false);
    viewport->AddComponent<engine::RectMask2D>();
    ui.Rect("item", 100, 180, 100, 100, viewport);
    EXPECT_EQ(Names(ui.events->RaycastAll({100, 140})), (std::vector<std::string>{"item"}));
    EXPECT_TRUE(ui.events->RaycastAll({100, 200}).empty());
}

TEST(UiEvents, PointerRoadDeliversEnterDownUpClickExitToTheHandlers) {
    testsupport::SteppedPlayer player;
    testsupport::UiScreen ui;
    std::vector<std::string> log;
    auto* panel = ui.Rect("panel", 200, 200, 200, 200);
    auto* a = ui.Rect("a", 150, 200, 50, 50, panel);
    auto* b = ui.Rect("b", 250, 200, 50, 50, panel);
    for (auto* go : {panel, a, b}) go->AddComponent<Recorder>()->log = &log;

    ui.events->InjectPointerMove({150, 200});
    ui.events->InjectPointerMove({250, 200});  // a -> b: the panel stays entered
    ui.events->InjectPointerDown({250, 200});
    ui.events->InjectPointerUp({250, 200});
    ui.events->InjectPointerMove({600, 500});
    EXPECT_EQ(log, (std::vector<std::string>{"a:enter", "panel:enter", "a:exit", "b:enter", "b:down", "b:up",
                                             "b:click", "b:exit", "panel:exit"}));
}

TEST(UiEvents, ReleaseElsewhereGivesNoClickAndDragPassesTheThreshold) {
    testsupport::SteppedPlayer player;
    testsupport::UiScreen ui;
    std::vector<std::string> log;
    auto* a = ui.Rect("a", 100, 100, 100, 100);
    auto* b = ui.Rect("b", 300, 100, 100, 100);
    for (auto* go : {a, b}) go->AddComponent<Recorder>()->log = &log;

    ui.events->InjectPointerDown({100, 100});
    ui.events->InjectPointerMove({105, 100});  // below the threshold: no drag yet
    log.erase(std::remove(log.begin(), log.end(), "a:enter"), log.end());
    EXPECT_EQ(log, (std::vector<std::string>{"a:down"}));
    ui.events->InjectPointerMove({300, 100});
    ui.events->InjectPointerUp({300, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"a:down", "a:exit", "b:enter", "a:begin", "a:drag", "a:up",
                                             "b:drop", "a:end"}));
}

TEST(UiEvents, SelectionMovesWithPressesAndSubmitGoesToTheSelected) {
    testsupport::SteppedPlayer player;
    testsupport::UiScreen ui;
    std::vector<std::string> log;
    auto* a = ui.Rect("a", 100, 100, 100, 100);
    auto* b = ui.Rect("b", 300, 100, 100, 100);
    for (auto* go : {a, b}) go->AddComponent<Recorder>()->log = &log;
    ui.events->SetSelectedGameObject(a);
    ui.events->InjectSubmit();
    ui.events->InjectPointerDown({300, 100});  // b selects nothing itself: a loses the selection
    EXPECT_EQ(ui.events->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a:select", "a:submit", "b:enter", "a:deselect", "b:down"}));
}

TEST(UiButton, ClicksReachListenersOnlyWhileInteractable) {
    testsupport::SteppedPlayer player;
    testsupport::UiScreen ui;
    auto* go = ui.Rect("button", 100, 100, 100, 40);
    auto* button = go->AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    ui.events->InjectClick({100, 100});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ui.events->currentSelectedGameObject(), go);
    ui.events->InjectSubmit();
    EXPECT_EQ(clicks, 2);
    button->set_interactable(false);
    ui.events->InjectClick({100, 100});
    button->set_interactable(true);
    go->AddComponent<engine::CanvasGroup>()->interactable = false;
    ui.events->InjectClick({100, 100});
    EXPECT_EQ(clicks, 2);
}

TEST(UiButton, AFailingListenerIsReportedAndTheOthersStillRun) {
    testsupport::SteppedPlayer player;
    testsupport::UiScreen ui;
    auto* button = ui.Rect("button", 100, 100, 100, 40)->AddComponent<engine::Button>();
    std::vector<int> order;
    engine::ClickEvent::ListenerId second = 0;
    button->onClick().AddListener([&] {
        order.push_back(1);
        button->onClick().RemoveListener(second);  // takes effect from the next click
        throw std::runtime_error("boom");
    });
    second = button->onClick().AddListener([&] { order.push_back(2); });
    engine::LogCapture capture;
    engine::Debug::SetEcho(false);
    ui.events->InjectClick({100, 100});
    ui.events->InjectClick({100, 100});
    engine::Debug::SetEcho(true);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1}));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Exception, "boom"));
}

// Whatever a listener throws, a standard exception or not, ends only that listener.
TEST(UiEvent, AnyThrowingListenerIsLoggedByTheGuardAndTheOthersStillRun) {
    engine::FloatEvent event;
    std::vector<float> seen;
    event.AddListener([](float) { throw std::runtime_error("bad value"); });
    event.AddListener([](float) { throw 7; });
    event.AddListener([&](float v) { seen.push_back(v); });
    testsupport::QuietLog quiet;
    engine::LogCapture capture;
    event.Invoke(0.5f);
    EXPECT_EQ(seen, (std::vector<float>{0.5f}));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Exception, "UI event listener: bad value"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Exception, "UI event listener: unknown exception"));
}

TEST(UiButton, ADestroyedButtonTakesNoMoreEvents) {
    testsupport::SteppedPlayer player;
    testsupport::UiScreen ui;
    auto* go = ui.Rect("button", 100, 100, 100, 40);
    int clicks = 0;
    go->AddComponent<engine::Button>()->onClick().AddListener([&] { ++clicks; });
    ui.events->InjectPointerDown({100, 100});
    engine::Object::DestroyImmediate(go);
    ui.events->InjectPointerUp({100, 100});
    ui.events->InjectClick({100, 100});
    EXPECT_EQ(clicks, 0);
}

}  // namespace
