#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/widgets/Button.h"
#include "framework/extend/ExtendGameObject.h"
#include "framework/ui/IEventTrigger.h"
#include "support/SteppedPlayer.h"
#include "support/UiTestSupport.h"

namespace {

using Ostrel::Framework::ExtendGameObject;
using Ostrel::Framework::IEventTrigger;

// Records the handler kinds it receives.
struct Below : engine::Behaviour,
               engine::IPointerDownHandler,
               engine::IPointerUpHandler,
               engine::IPointerClickHandler,
               engine::ISubmitHandler {
    std::vector<std::string> log;
    void OnPointerDown(engine::PointerEventData&) override { log.push_back("down"); }
    void OnPointerUp(engine::PointerEventData&) override { log.push_back("up"); }
    void OnPointerClick(engine::PointerEventData&) override { log.push_back("click"); }
    void OnSubmit(engine::BaseEventData&) override { log.push_back("submit"); }
};

struct TriggerFixture {
    testsupport::SteppedPlayer player;
    testsupport::UiScreen ui;
    engine::GameObject* under = ui.Rect("under", 100, 100, 100, 100);
    engine::GameObject* bottom = ui.Rect("bottom", 100, 100, 100, 100);
    engine::GameObject* overlay = nullptr;
    Below* belowUnder = nullptr;
    Below* belowBottom = nullptr;
    IEventTrigger* trigger = nullptr;
    TriggerFixture() {
        // Drawn first is hit last: bottom under "under" under the overlay.
        bottom->transform()->SetAsFirstSibling();
        overlay = ui.Rect("overlay", 100, 100, 100, 100);
        belowUnder = under->AddComponent<Below>();
        belowBottom = bottom->AddComponent<Below>();
        trigger = IEventTrigger::Get(overlay);
    }
};

TEST(IEventTrigger, AHeldPressCallsDownOncePressEveryFrameAndUpOnce) {
    TriggerFixture f;
    int downs = 0, presses = 0, ups = 0;
    f.trigger->onDown = [&](engine::GameObject* go, engine::BaseEventData* data) {
        EXPECT_EQ(go, f.overlay);
        EXPECT_NE(data, nullptr);
        ++downs;
    };
    f.trigger->onPress = [&](engine::GameObject*, engine::BaseEventData* data) {
        EXPECT_EQ(data, nullptr);
        ++presses;
    };
    f.trigger->onUp = [&](engine::GameObject*, engine::BaseEventData*) { ++ups; };
    f.ui.events->InjectPointerDown({100, 100});
    f.player.StepFrames(5, 0.02);
    f.ui.events->InjectPointerUp({100, 100});
    f.player.StepFrames(2, 0.02);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(presses, 5);
    EXPECT_EQ(ups, 1);
    EXPECT_TRUE(f.belowUnder->log.empty());  // no pass-through by default
}

TEST(IEventTrigger, PassThroughHandsEventsToTheFirstObjectBelow) {
    TriggerFixture f;
    f.trigger->bePassEvent = true;
    std::vector<std::string> own;
    f.trigger->onClick = [&](engine::GameObject*, engine::BaseEventData*) { own.push_back("click"); };
    f.ui.events->InjectClick({100, 100});
    EXPECT_EQ(own, (std::vector<std::string>{"click"}));
    EXPECT_EQ(f.belowUnder->log, (std::vector<std::string>{"down", "up", "submit", "click"}));
    EXPECT_TRUE(f.belowBottom->log.empty());
}

TEST(IEventTrigger, BindingReplacesAndUnknownNamesBindNothing) {
    testsupport::SteppedPlayer player;
    testsupport::UiScreen ui;
    auto* go = ui.Rect("go", 100, 100, 100, 100);
    std::vector<int> calls;
    ExtendGameObject::M_addEventListener(go, "onClick", [&] { calls.push_back(0); });
    auto* trigger = go->GetComponent<IEventTrigger>();
    ASSERT_NE(trigger, nullptr);  // added, though nothing is bound
    EXPECT_FALSE(trigger->onClick);
    ExtendGameObject::M_addEventListener(go, "onDown", [&] { calls.push_back(1); });
    ExtendGameObject::M_addEventListener(go, "onDown", [&] { calls.push_back(2); });
    ExtendGameObject::M_addEventListener(go, "onUp", [&] { calls.push_back(3); });
    ui.events->InjectClick({100, 100});
    EXPECT_EQ(calls, (std::vector<int>{2, 3}));

    auto* other = ui.Rect("other", 300, 100, 100, 100);
    IEventTrigger::AddOnEvent(other, "onPointerExit", [](engine::GameObject*, engine::BaseEventData*) {});
    EXPECT_EQ(other->GetComponent<IEventTrigger>(), nullptr);
    IEventTrigger::AddOnEvent(other, "onEnter", [&](engine::GameObject* g, engine::BaseEventData*) {
        calls.push_back(g == other ? 4 : -4);
    });
    ui.events->InjectPointerMove({300, 100});
    EXPECT_EQ(calls.back(), 4);
}

TEST(IEventTrigger, ButtonClickBindingReplacesTheButtonsListeners) {
    testsupport::SteppedPlayer player;
    testsupport::UiScreen ui;
    auto* go = ui.Rect("go", 100, 100, 100, 100);
    auto* button = go->AddComponent<engine::Button>();
    int old = 0, bound = 0;
    button->onClick().AddListener([&] { ++old; });
    IEventTrigger::AddOnEvent(go, "ButtononClick", [&](engine::GameObject* g, engine::BaseEventData* data) {
        EXPECT_EQ(g, go);
        EXPECT_EQ(data, nullptr);
        ++bound;
    });
    ui.events->InjectClick({100, 100});
    EXPECT_EQ(old, 0);
    EXPECT_EQ(bound, 1);
}

}  // namespace
