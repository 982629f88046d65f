/*
 * Checks how a captured gem cell is thrown off the board and handed to a pool in Lua once it has
 * landed. The fixture replaces both pool managers with Lua tables that write to a log, so the log
 * shows when a cell came back and to which pool. Random draws are scripted and time moves in
 * frames of 0.05 s, which makes every flight repeatable. ThrowAndLand holds the checks that the
 * two kinds of thrower share, and the last test covers a null cell and overlapping throws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "games/gems/GemCellThrow.h"
#include "games/gems/GemsComponents.h"
#include "games/gems/GemsLua.h"
#include "support/LuaComponentsFixture.h"
#include "support/ScriptedRandom.h"

namespace {

using DravikGame::CandyCaptureGemCellDestroy;
using DravikGame::CaptureGemCellDestroy;

class GemCellThrowTest : public LuaComponentsFixture {
protected:
    void SetUp() override {
        LuaComponentsFixture::SetUp();
        RegisterGemsComponents();
        RegisterGemsLua(State());
        // The prefixes differ so that a cell returned to the wrong board's pool shows up in the
        // log.
        Run(R"(
            GemPoolmanager = {Destroy = function(cell) Note("plain " .. cell.name) end}
            CandyGemPoolmanager = {Destroy = function(cell) Note("candy " .. cell.name) end})");
    }

public:
    // These wrappers are public because ThrowAndLand is a free function and cannot reach the
    // protected members of the fixture.
    template <class T>
    void Publish(const std::string& name, T* object) {
        SetGlobal(name, object);
    }
    void Lua(const std::string& code) { Run(code); }
    std::string Log() { return TakeLog(); }
    void Frames(int n) { player.StepFrames(n, 0.05); }

protected:
    engine::GameObject* Cell(const std::string& name, engine::Vector3 at) {
        engine::GameObject* cell = engine::GameObject::Create(name);
        cell->transform()->set_position(at);
        return cell;
    }
};

// Thrown from Lua: up by h and half of r, then down to 2 below its start and r sideways, and only
// then handed back to the board's pool; each board has its own numbers and pool.
void ThrowAndLand(GemCellThrowTest& t, const char* component, float r, float total, const char* report) {
    SCOPED_TRACE(component);
    engine::GameObject* board = engine::GameObject::Create("board");
    engine::Component* added = board->AddComponent(component);
    auto* thrower = dynamic_cast<DravikGame::GemCellThrower*>(added);
    ASSERT_NE(thrower, nullptr);
    engine::GameObject* cell = engine::GameObject::Create("cell");
    cell->transform()->set_position({1, 1, 0});
    testsupport::ScriptedRandom draws;
    // The first draw is the sideways distance r. The second does not show in the landing point,
    // which is 2 below the start whatever the height of the flight.
    draws.Floats({r, 0.6f});
    engine::Random::Scope scope(draws);
    // Publish deduces T from the static type of the pointer, so the script gets the concrete class
    // and not the GemCellThrower base.
    if (auto* plain = dynamic_cast<CaptureGemCellDestroy*>(added))
        t.Publish("thrower", plain);
    else
        t.Publish("thrower", dynamic_cast<CandyCaptureGemCellDestroy*>(added));
    t.Publish("cell", cell);
    t.Lua("thrower:Destroy(cell.transform)");
    EXPECT_EQ(draws.Left(), 0u);
    // Stops short of the landing: 0.95 s is about 19 frames, so about 18 are run here. Float
    // rounding can make floor lose one more, and the four frames below still pass the end of the
    // flight.
    t.Frames(static_cast<int>(std::floor(total / 0.05f)) - 1);
    EXPECT_EQ(t.Log(), "");  // still flying
    t.Frames(4);
    EXPECT_EQ(t.Log(), report);
    const engine::Vector3 landed = cell->transform()->position();
    EXPECT_NEAR(landed.x, 1 + r, 1e-4);
    EXPECT_NEAR(landed.y, -1, 1e-4);
    EXPECT_EQ(thrower->m_Target, cell->transform());
}

TEST_F(GemCellThrowTest, APlainCellFliesUpSidewaysAndDownBeforeItGoesBackToItsPool) {
    ThrowAndLand(*this, "CaptureGemCellDestroy", -1.9f, 0.95f, "plain cell");
}

TEST_F(GemCellThrowTest, ACandyCellFliesWiderAndFasterToItsOwnPool) {
    ThrowAndLand(*this, "CandyCaptureGemCellDestroy", 2.5f, 0.65f, "candy cell");
}

TEST_F(GemCellThrowTest, NoCellNoThrowAndTwoThrowsHandBothCellsBack) {
    engine::GameObject* board = engine::GameObject::Create("board");
    auto* thrower = board->AddComponent<CaptureGemCellDestroy>();
    testsupport::ScriptedRandom draws;
    // Two draws for each throw that takes place. The null cell must use none, or the later throws
    // would get the wrong numbers.
    draws.Floats({0.0f, 0.4f, 1.0f, 0.8f});
    engine::Random::Scope scope(draws);
    thrower->Destroy(nullptr);
    EXPECT_EQ(draws.Draws(), 0);
    EXPECT_EQ(thrower->m_Target, nullptr);
    // A second cell before the first has landed: each throw keeps its own cell.
    thrower->Destroy(Cell("first", {0, 0, 0})->transform());
    // 0.1 s, well inside the flight of the first cell, so the two throws overlap.
    player.StepFrames(2, 0.05);
    thrower->Destroy(Cell("second", {5, 0, 0})->transform());
    player.StepFrames(30, 0.05);
    EXPECT_EQ(TakeLog(), "plain first,plain second");
}

}  // namespace
