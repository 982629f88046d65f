/*
 * Checks two separate event routes. A numbered command goes through EventDispatcher to the single
 * item that EventHandlerCenter holds for a type, while a listener unit keeps a list of functions
 * per event id and passes one EventParam down that list. The tests pin what happens when items,
 * listeners or whole events are added and removed, also in the middle of a dispatch. The handler
 * list and the global unit are static, so tests must leave both empty behind them.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/EventHandlerCenter.h"
#include "framework/events/EventUnit.h"
#include "framework/events/EventUnitBrusk.h"
#include "framework/events/EventUnitGo.h"
#include "support/SteppedPlayer.h"

namespace {

using namespace Ostrel::Framework;

// Records the command of every event it is handed and counts disposals, so a test can tell which
// of two items was reached and whether removal disposed it.
struct Item : IEventHandlerItem {
    std::vector<std::uint16_t> commands;
    int disposed = 0;
    void M_onEventHandler(const EventObject& e) override { commands.push_back(e.EventCmd()); }
    void M_dispose() override { ++disposed; }
};

class CommandEvents : public ::testing::Test {
protected:
    // An item left in the static list would keep its type occupied and make the next test's add
    // for that type have no effect.
    void SetUp() override { EventHandlerCenter::handlerList.clear(); }
    void TearDown() override { EventHandlerCenter::handlerList.clear(); }
};

TEST_F(CommandEvents, TheFirstItemOfATypeKeepsItUntilRemoved) {
    auto first = std::make_shared<Item>();
    auto second = std::make_shared<Item>();
    EventHandlerCenter::M_addEventHandlerItem(7, first);
    // Adding to an occupied type neither throws nor replaces: the second item is turned away,
    // which its empty command list shows below.
    EventHandlerCenter::M_addEventHandlerItem(7, second);
    EventDispatcher::M_dispatchEvent(7, std::uint16_t{300});
    // The overload with a ready-made EventObject must reach the same item as the one with a bare
    // command, so first collects 300 and then 301.
    EventDispatcher::M_dispatchEvent(7, EventObject(301, std::string("payload")));
    EventDispatcher::M_dispatchEvent(8, std::uint16_t{302});  // no item: nothing
    EXPECT_EQ(first->commands, (std::vector<std::uint16_t>{300, 301}));
    EXPECT_TRUE(second->commands.empty());

    EventHandlerCenter::M_removeEventHandler(7);
    EventHandlerCenter::M_removeEventHandler(7);  // already free: nothing
    EXPECT_EQ(first->disposed, 1);
    // With the type free again, the item that was turned away earlier can now take it.
    EventHandlerCenter::M_addEventHandlerItem(7, second);
    EventDispatcher::M_dispatchEvent(7, std::uint16_t{303});
    EXPECT_EQ(second->commands, std::vector<std::uint16_t>{303});
    // Still 300 and 301 only, so the removed item did not see 303.
    EXPECT_EQ(first->commands.size(), 2u);

    EXPECT_THROW(EventHandlerCenter::M_addEventHandlerItem(9, nullptr), std::invalid_argument);
}

TEST(EventObject, CarriesItsCommandAndData) {
    EventObject e(5, 42);
    EXPECT_EQ(e.EventCmd(), 5);
    EXPECT_EQ(std::any_cast<int>(e.EventData()), 42);
    // 65535 is the largest 16-bit value and must come back without being cut.
    e.set_EventCmd(65535);
    EXPECT_EQ(e.EventCmd(), 65535);
    EXPECT_FALSE(EventObject().EventData().has_value());
}

TEST(ListenerEvents, DuplicatesRemovalAndListenersAddedDuringADispatch) {
    EventUnit unit;
    std::vector<std::string> calls;
    // Kept in a named variable because removal takes the handler itself: the same object is passed
    // again below to find its entries.
    EventHand<EventParam> twice = [&](EventParam& p) {
        calls.push_back("twice " + std::any_cast<std::string>(p.value));
    };
    EventHand<EventParam> late = [&](EventParam&) { calls.emplace_back("late"); };
    EventHand<EventParam> adder = [&](EventParam&) {
        calls.emplace_back("adder");
        // The new entry lands behind the second "twice", and the running dispatch still reaches
        // it, so "late" is the fourth call.
        unit.AddEventListener(1, late);  // called in this same dispatch
    };
    unit.AddEventListener(1, twice);
    unit.AddEventListener(1, adder);
    unit.AddEventListener(1, twice);
    unit.DispatchEvent(1, std::string("a"));
    EXPECT_EQ(calls, (std::vector<std::string>{"twice a", "adder", "twice a", "late"}));

    calls.clear();
    unit.RemoveEventListener(1, twice);  // both entries
    // Without this removal the next dispatch would add "late" a second time and record extra
    // calls.
    unit.RemoveEventListener(1, adder);
    unit.DispatchEvent(1, std::string("b"));
    EXPECT_EQ(calls, std::vector<std::string>{"late"});

    unit.RemoveEventListener(1, late);
    EXPECT_TRUE(unit.event_controller.HasEvent(1));  // an emptied list stays
    // Fills the list again, so the next removal is seen to drop an event that still has a
    // listener.
    unit.AddEventListener(1, late);
    unit.RemoveEventListener(1, EventHand<EventParam>());  // the none handler removes the event
    EXPECT_FALSE(unit.event_controller.HasEvent(1));
}

TEST(ListenerEvents, ListenersShareTheParameterAndRemovalsStopARunningDispatch) {
    EventUnit unit;
    int calls = 0;
    unit.AddEventListener(2, [&](EventParam& p) {
        ++calls;
        p.value = 10;
    });
    unit.AddEventListener(2, [&](EventParam& p) {
        ++calls;
        // Reads the 10 written by the listener before it and stores 11, which works because both
        // get the same EventParam by reference.
        p.value = std::any_cast<int>(p.value) + 1;
        unit.RemoveEventListener(2);  // the rest of the list is not called
    });
    unit.AddEventListener(2, [&](EventParam&) { ++calls; });
    EventParam param;
    // Passing an EventParam instead of a plain value lets the caller read the listeners' result
    // afterwards.
    unit.DispatchEvent(2, param);
    EXPECT_EQ(std::any_cast<int>(param.value), 11);
    EXPECT_EQ(calls, 2);
    unit.DispatchEvent(2, param);  // the event has gone
    EXPECT_EQ(calls, 2);
}

TEST(ListenerEvents, OnlyTheGlobalUnitsNoneHandlerRemovesTheEvent) {
    testsupport::SteppedPlayer player;
    EventUnitGo go(engine::GameObject::Create("ev"));
    auto* brusk = engine::GameObject::Create("brusk")->AddComponent<EventUnitBrusk>();
    int count = 0;
    auto bump = [&](EventParam&) { ++count; };
    for (EventUnitBase* unit : std::vector<EventUnitBase*>{&go, brusk}) {
        unit->AddEventListener(3, bump);
        unit->RemoveEventListener(3, nullptr);  // removes nothing here
        unit->DispatchEvent(3, 1);
        unit->Dispose();
        // Disposed units call nothing, so each of the two units adds just one to the count.
        unit->DispatchEvent(3, 1);
    }
    EXPECT_EQ(count, 2);
    EXPECT_EQ(go.Name(), "ev");

    EventHand<EventParam> global = [&](EventParam& p) { count += std::any_cast<int>(p.value); };
    EventDispatcher::M_registerGlobalEvent(4, global);
    EventDispatcher::M_dispatchGlobalEvent(4, 5);
    EventParam param(std::any(10));
    EventDispatcher::M_dispatchGlobalEvent(4, param);
    // 2 from the loop, plus 5 sent as a plain value, plus 10 sent inside an EventParam.
    EXPECT_EQ(count, 17);
    EventDispatcher::M_unregisterGlobalEvent(4, nullptr);
    EXPECT_FALSE(EventDispatcher::global_uint().event_controller.HasEvent(4));
    // The global unit outlives this test, so it is emptied here for the tests that follow.
    EventDispatcher::global_uint().Dispose();
}

}  // namespace
