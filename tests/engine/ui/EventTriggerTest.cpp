#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/events/EventTrigger.h"
#include "support/SteppedPlayer.h"
#include "support/UiTestSupport.h"

namespace {

using engine::EventTriggerType;

// Notes its own drag deltas before the entries run.
struct DragNoter : engine::EventTrigger {
    std::vector<std::string>* log = nullptr;
    void OnDrag(engine::PointerEventData& e) override {
        log->push_back("own drag " + std::to_string(static_cast<int>(e.delta.x)));
        EventTrigger::OnDrag(e);
    }
};

TEST(EventTrigger, EntriesOfEachKindRunInOrderAndDerivedHandlersComeFirst) {
    testsupport::SteppedPlayer player;
    testsupport::UiScreen ui;
    auto* pad = ui.Rect("pad", 100, 100, 200, 200);
    auto* trigger = pad->AddComponent<DragNoter>();
    std::vector<std::string> log;
    trigger->log = &log;
    auto note = [&log](const char* what) {
        return [&log, what](engine::BaseEventData&) { log.push_back(what); };
    };
    trigger->Get(EventTriggerType::PointerDown).AddListener(note("down"));
    trigger->Get(EventTriggerType::Drag).AddListener(note("drag 1"));
    trigger->Get(EventTriggerType::Drag).AddListener(note("drag 2"));
    trigger->Get(EventTriggerType::EndDrag).AddListener([&](engine::BaseEventData&) {
        log.push_back("end");
        // An entry added while one runs takes part from the next event on.
        trigger->Get(EventTriggerType::PointerClick).AddListener(note("late click"));
    });
    ASSERT_EQ(trigger->triggers().size(), 3u);

    ui.events->InjectPointerDown({100, 100});
    ui.events->InjectPointerMove({140, 100});
    ui.events->InjectPointerUp({140, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"down", "own drag 40", "drag 1", "drag 2", "end"}));

    log.clear();
    ui.events->InjectClick({100, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"down", "late click"}));
}

}  // namespace
