/*
 * Checks how ModuleManager swaps the current module and what becomes of the event handler that the
 * old module registered. M_switchModule creates a module from its type, Lobby installs a
 * LobbyHandler on entering, and EventDispatcher routes events to it by module command. The modules
 * and the handler append to one global trace, whose order is the main evidence. The manager and
 * the handler list outlive a test, so the fixture clears both on each side.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/RecordingLogSink.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/EventHandlerCenter.h"
#include "framework/modules/ModuleManager.h"
#include "support/FrameworkTestAccess.h"

namespace {

using namespace Ostrel::Framework;

// Global because modules are named only by type in M_switchModule, which leaves the test no way to
// pass them a recorder.
std::vector<std::string> g_calls;

struct LobbyHandler : ModuleEHandler {
    // Has to equal the first argument of M_dispatchEvent in the test, or the events would not
    // reach this handler.
    std::uint8_t ModuleCmd() const override { return 12; }
    void M_onEventHandler(const EventObject& e) override {
        g_calls.push_back("lobby cmd " + std::to_string(e.EventCmd()));
    }
    void M_dispose() override { g_calls.emplace_back("lobby handler disposed"); }
};

struct Lobby : ModuleBase {
    void M_enter() override {
        g_calls.emplace_back("lobby enter");
        set_EHandler(std::make_shared<LobbyHandler>());
    }
    void M_exit() override {
        g_calls.emplace_back("lobby exit");
        // The base call comes after the trace entry, so "lobby exit" is recorded ahead of anything
        // the base class does on exit.
        ModuleBase::M_exit();
    }
};

struct Game : ModuleBase {
    void M_enter() override { g_calls.emplace_back("game enter"); }
    void M_exit() override { g_calls.emplace_back("game exit"); }
};

class ModuleManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        EventHandlerCenter::handlerList.clear();
        SingleTestAccess::ResetFramework<ModuleManager>();
    }
    void TearDown() override {
        SingleTestAccess::ResetFramework<ModuleManager>();
        EventHandlerCenter::handlerList.clear();
    }
};

TEST_F(ModuleManagerTest, SwitchingExitsTheCurrentModuleAndItsHandlerGoesWithIt) {
    ModuleManager& m = ModuleManager::Instance();
    EXPECT_EQ(m.CurrentModule(), nullptr);
    m.M_switchModule<Lobby>();
    EXPECT_NE(dynamic_cast<Lobby*>(m.CurrentModule()), nullptr);
    EventDispatcher::M_dispatchEvent(12, std::uint16_t{9});
    m.M_switchModule<Game>();
    EventDispatcher::M_dispatchEvent(12, std::uint16_t{10});  // no handler any more
    EXPECT_NE(dynamic_cast<Game*>(m.CurrentModule()), nullptr);
    // "lobby cmd 10" is missing from the list, which shows the second dispatch reached nobody. The
    // old module is fully left before the new one enters.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"lobby enter", "lobby cmd 9", "lobby exit",
                                                 "lobby handler disposed", "game enter"}));
}

TEST_F(ModuleManagerTest, SwitchingToTheCurrentTypeIsAnErrorThatKeepsIt) {
    testsupport::RecordingLogSink log;
    ModuleManager& m = ModuleManager::Instance();
    m.M_switchModule<Game>();
    ModuleBase* current = m.CurrentModule();
    m.M_switchModule<Game>();
    // Comparing pointers proves that the same instance was kept, not replaced by a fresh Game.
    EXPECT_EQ(m.CurrentModule(), current);
    EXPECT_EQ(g_calls, std::vector<std::string>{"game enter"});  // no exit, no second enter
    EXPECT_EQ(log.errors(), std::vector<std::string>{"ModuleManager M_loadModule Repeat Module"});
}

}  // namespace
