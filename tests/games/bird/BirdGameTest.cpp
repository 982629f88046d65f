#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Text.h"
#include "games/bird/BirdComponents.h"
#include "games/bird/BirdGameManager.h"
#include "games/bird/BirdRules.h"
#include "support/LuaComponentsFixture.h"
#include "support/ScriptedRandom.h"
#include "support/UiBundleSupport.h"

namespace {

using DravikGame::BirdGameManager;
namespace Rules = DravikGame::BirdRules;

TEST(BirdRules, TheKindOfABoxFollowsItsTwoDraws) {
    struct Case {
        int a, b;
        Rules::Kind kind;
    };
    const Case cases[] = {
        {0, 0, Rules::Kind::Empty}, {1, 51, Rules::Kind::Tong}, {1, 26, Rules::Kind::Tong},
        {1, 25, Rules::Kind::Yin},  {1, 11, Rules::Kind::Yin},  {1, 10, Rules::Kind::Jin},
        {1, 6, Rules::Kind::Jin},   {1, 5, Rules::Kind::Zuan},  {1, 1, Rules::Kind::Zuan},
    };
    for (const Case& c : cases) EXPECT_EQ(Rules::KindOf(c.a, c.b), c.kind) << c.a << "," << c.b;
    EXPECT_EQ(Rules::KindNamed("zuan"), Rules::Kind::Zuan);
    EXPECT_EQ(Rules::KindNamed("up"), Rules::Kind::Empty);
}

// The game's template: pillars with boxes, a floor, the bird, the countdown, texts and the
// reward list.
constexpr const char* kBirdGame = R"({"name": "BirdGame", "id": 1, "components": [
  {"type": "RectTransform"},
  {"type": "BirdGameManager", "fields": {"ZhuZiItem": {"ref": 10}, "FloorItem": {"ref": 20}, "Bird": {"ref": 30},
   "DownTime": {"ref": 40}, "DownTimeText": {"ref": 41}, "TimeTxt": {"ref": 50}, "BoxTxt1": {"ref": 51},
   "BoxTxt4": {"ref": 54}, "RewardPanel": {"ref": 60}, "RewardPanelItem": {"ref": 61}, "JumpBtn": {"ref": 70}}}],
 "children": [
  {"name": "Pillars", "children": [{"name": "ZhuZi", "id": 10, "active": false, "children": [
      {"name": "Box", "components": [{"type": "BoxCollider2D"}, {"type": "BoxManager", "fields": {"birdM": {"ref": 1}}}]}]}]},
  {"name": "Floors", "children": [{"name": "Floor", "id": 20, "active": false}]},
  {"name": "Bird", "id": 30, "components": [{"type": "RectTransform"}, {"type": "Rigidbody2D"}, {"type": "BoxCollider2D"},
      {"type": "BirdManager", "fields": {"birdM": {"ref": 1}}}]},
  {"name": "up", "components": [{"type": "BoxCollider2D"}]},
  {"name": "DownTime", "id": 40, "active": false, "children": [{"name": "Count", "components": [{"type": "Text", "id": 41}]}]},
  {"name": "Time", "components": [{"type": "Text", "id": 50}]},
  {"name": "Tong", "components": [{"type": "Text", "id": 51}]},
  {"name": "Zuan", "components": [{"type": "Text", "id": 54}]},
  {"name": "Jump", "components": [{"type": "Image"}, {"type": "Button", "id": 70}]},
  {"name": "Reward", "id": 60, "active": false, "children": [{"name": "Row", "id": 61, "active": false, "children": [
      {"name": "GoldTxt", "components": [{"type": "Text"}]}, {"name": "Box", "components": [{"type": "Image"}]}]}]}]})";

class BirdGameTest : public LuaComponentsFixture {
protected:
    void SetUp() override {
        LuaComponentsFixture::SetUp();
        RegisterBirdComponents();
        Run(R"(BitMiniGameBirdCtrl = {SendZuanShiNum = function(sum) Note("credit " .. sum) end,
                                      ClosePanel = function() Note("close") end})");
    }
    // The draws of the set-up: pillar k gets its gap and height, then its box kind (a, and b when a
    // is 1): the first pillar a "tong" box and the second a "zuan" box, the others none.
    static void ScriptPillars(testsupport::ScriptedRandom& draws, bool boxes) {
        for (int k = 1; k <= 40; ++k) {
            draws.Ints({200, 0});
            if (boxes && k == 1)
                draws.Ints({1, 30});
            else if (boxes && k == 2)
                draws.Ints({1, 3});
            else
                draws.Ints({0});
        }
    }
    // The object at `path` below `from`; a missing one fails the test (it throws).
    static engine::GameObject& Find(const engine::GameObject* from, const char* path) {
        engine::Transform* t = from != nullptr ? from->transform()->Find(path) : nullptr;
        if (t == nullptr) throw std::runtime_error(std::string("no object ") + path);
        return *t->gameObject();
    }
    template <class T>
    static T& Part(const engine::GameObject* from, const char* path) {
        T* part = Find(from, path).GetComponent<T>();
        if (part == nullptr) throw std::runtime_error(std::string("no component at ") + path);
        return *part;
    }
    static std::string TextOf(const engine::GameObject* game, const char* path) {
        return Part<engine::Text>(game, path).text();
    }
    static engine::Rigidbody2D& BodyOf(const BirdGameManager& game) {
        if (game.birdR2D == nullptr) throw std::runtime_error("the bird has no body");
        return *game.birdR2D;
    }
};

TEST_F(BirdGameTest, ARunCountsItsBoxesEndsOnceAndCreditsOneAmountPerBox) {
    testsupport::ScriptedRandom draws;
    ScriptPillars(draws, true);
    draws.Ints({3500, 700});  // the amounts: "zuan" first, then "tong"
    engine::Random::Scope scope(draws);
    engine::GameObject* game = testsupport::InstantiateFromBundle(kBirdGame);
    ASSERT_NE(game, nullptr);
    player.Step(0.02);  // Start
    auto* bird = game->GetComponent<BirdGameManager>();
    ASSERT_NE(bird, nullptr);
    EXPECT_EQ(Find(game, "Pillars").transform()->childCount(), 41);
    EXPECT_EQ(Find(game, "Floors").transform()->childCount(), 7);
    EXPECT_EQ(BodyOf(*bird).gravityScale, 0.0f);
    EXPECT_EQ(TextOf(game, "DownTime/Count"), "3");
    player.StepFrames(240, 0.02);  // 4.8 s: the countdown is over, the first tick came at once
    EXPECT_EQ(TextOf(game, "Time"), "29");
    EXPECT_FLOAT_EQ(BodyOf(*bird).gravityScale, 0.2f);

    // Through both boxes; the "tong" box twice in one step counts once (it goes at the end of the frame).
    auto& birdCollider = Part<engine::BoxCollider2D>(game, "Bird");
    engine::Transform* pillars = Find(game, "Pillars").transform();
    auto& tong = Part<engine::BoxCollider2D>(pillars->GetChild(1)->gameObject(), "tong");
    auto& zuan = Part<engine::BoxCollider2D>(pillars->GetChild(2)->gameObject(), "zuan");
    engine::Physics2D::InjectTrigger(engine::ContactPhase::Enter, &tong, &birdCollider);
    engine::Physics2D::InjectTrigger(engine::ContactPhase::Enter, &tong, &birdCollider);
    engine::Physics2D::InjectTrigger(engine::ContactPhase::Enter, &zuan, &birdCollider);
    player.Step(0.02);
    EXPECT_EQ(bird->box1Txt, 1);
    EXPECT_EQ(bird->box4Txt, 1);
    EXPECT_EQ(TextOf(game, "Tong"), "x1");

    // A bound and the clock in one frame: one end, one credit.
    bird->BirdColliderSomeThing("up");
    bird->MaxTime = 1;
    bird->TicktackTime();
    player.StepFrames(60, 0.02);
    EXPECT_EQ(TakeLog(), "credit 4200");
    EXPECT_TRUE(Find(game, "Reward").activeSelf());
    engine::Transform* rows = Find(game, "Reward").transform();
    ASSERT_EQ(rows->childCount(), 3);
    EXPECT_EQ(TextOf(rows->GetChild(1)->gameObject(), "GoldTxt"), "3500");
    EXPECT_EQ(TextOf(rows->GetChild(2)->gameObject(), "GoldTxt"), "700");
    EXPECT_FALSE(birdCollider.enabled());
    // Jumps after the end are ignored.
    bird->Jump();
    EXPECT_FLOAT_EQ(BodyOf(*bird).gravityScale, 1.0f);
    EXPECT_EQ(draws.Left(), 0u);
}

TEST_F(BirdGameTest, ARunWithoutBoxesCreditsNothingAndTheClockEndsIt) {
    testsupport::ScriptedRandom draws;
    ScriptPillars(draws, false);
    engine::Random::Scope scope(draws);
    engine::GameObject* game = testsupport::InstantiateFromBundle(kBirdGame);
    ASSERT_NE(game, nullptr);
    player.StepFrames(5, 0.02);
    // The jump works during the countdown: its completion sets the flight gravity.
    auto* bird = game->GetComponent<BirdGameManager>();
    ASSERT_NE(bird, nullptr);
    bird->Jump();
    player.StepFrames(15, 0.02);
    EXPECT_FLOAT_EQ(BodyOf(*bird).gravityScale, 0.2f);
    player.StepFrames(2000, 0.02);  // 40 s: the clock runs out 29 s after the countdown
    EXPECT_EQ(TakeLog(), "credit 0");
    EXPECT_EQ(TextOf(game, "Time"), "0");
    EXPECT_EQ(Find(game, "Reward").transform()->childCount(), 1);
}

}  // namespace
