/*
 * Drives a marble's ball through injected contacts and checks what it reports to the Lua
 * controller. SetUp puts a HappyMarblesCtrl table in place whose functions only write to a log,
 * then builds a ball with a body and a box. Tests add obstacles by name, send contacts through
 * Contact, and compare the log, which TakeLog empties on each call. The last two tests cover the
 * script bindings and the loading of an obstacle from a template.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "games/marbles/HappyMarbles.h"
#include "games/marbles/MarblesComponents.h"
#include "games/marbles/MarblesLua.h"
#include "support/LuaComponentsFixture.h"
#include "support/SteppedPlayer.h"
#include "support/UiBundleSupport.h"

namespace {

using engine::ContactPhase;

class HappyMarblesTest : public LuaComponentsFixture {
protected:
    void SetUp() override {
        LuaComponentsFixture::SetUp();
        RegisterMarblesComponents();
        RegisterMarblesLua(State());
        Run(R"(
            HappyMarblesCtrl = {
              SettleAccounts = function(hole, ball, gold, cash) Note("settle " .. hole .. " " .. gold .. " " .. cash) end,
              EnterTyre = function() Note("tyre") end,
              AddGoldCoin = function(cost, o) Note("gold " .. cost) end,
              AddCashCoin = function(cost, o) Note("cash " .. cost) end,
              DestoryCoin = function(o) Note("gone " .. o.name) end})");
        engine::GameObject* ballObject = engine::GameObject::Create("ball");
        ballObject->AddComponent<engine::RectTransform>();
        // Without gravity the ball does not fall between steps, so a test decides when it reaches
        // the bottom.
        ballObject->AddComponent<engine::Rigidbody2D>()->gravityScale = 0;
        ballCollider = ballObject->AddComponent<engine::BoxCollider2D>();
        ball = ballObject->AddComponent<HappyMarbles_Ball>();
        ball->InitBall(false);
    }
    HappyMarbles_Obstacle* Obstacle(const char* name, bool cash, int hp, float cost) {
        engine::GameObject* go = engine::GameObject::Create(name);
        colliders[name] = go->AddComponent<engine::BoxCollider2D>();
        auto* o = go->AddComponent<HappyMarbles_Obstacle>();
        o->InitValue(cash, hp, cost);
        return o;
    }
    // Creates a bare box for a name not seen before, which is enough for holes and walls. An
    // obstacle has to be made with Obstacle first, or the contact would meet a box without the
    // obstacle component.
    engine::Collider2D* Named(const std::string& name) {
        if (!colliders.count(name))
            colliders[name] = engine::GameObject::Create(name)->AddComponent<engine::BoxCollider2D>();
        return colliders[name];
    }
    // Every contact is followed by one frame of 0.02 s, so timers such as the hit cooldown move on
    // between two calls.
    void Contact(ContactPhase phase, const std::string& other) {
        engine::Physics2D::InjectCollision(phase, ballCollider, Named(other));
        player.Step(0.02);
    }
    std::map<std::string, engine::Collider2D*> colliders;
    engine::Collider2D* ballCollider = nullptr;
    HappyMarbles_Ball* ball = nullptr;
};

// Resting on a coin obstacle: the first contact hits it and starts the cooldown, which after
// InitBall ends on the next frame; then every step of the contact hits again, uncounted.
TEST_F(HappyMarblesTest, ACoinObstacleIsHitOnContactAndAgainEveryStepOnceTheCooldownEnds) {
    // Three hit points allow three hits: one from the Enter contact and two from the Stay
    // contacts. The last one also reports the coin as gone.
    Obstacle("CoinObstacleItem(Clone)", false, 3, 10);
    Contact(ContactPhase::Enter, "CoinObstacleItem(Clone)");
    EXPECT_EQ(TakeLog(), "gold 10");
    EXPECT_FLOAT_EQ(ball->goldCoinCount, 10);
    EXPECT_FALSE(ball->startTimer);  // the first cooldown already ended
    Contact(ContactPhase::Stay, "CoinObstacleItem(Clone)");
    Contact(ContactPhase::Stay, "CoinObstacleItem(Clone)");
    EXPECT_EQ(TakeLog(), "gold 10,gold 10,gone CoinObstacleItem(Clone)");
    EXPECT_FLOAT_EQ(ball->goldCoinCount, 10);  // stay hits are not counted
}

TEST_F(HappyMarblesTest, ACashObstacleIsHitOnlyByTheContinuingContactAndNotCounted) {
    Obstacle("CashObstacleItem(Clone)", true, 5, 2.5f);
    Contact(ContactPhase::Enter, "CashObstacleItem(Clone)");
    EXPECT_EQ(TakeLog(), "");
    Contact(ContactPhase::Stay, "CashObstacleItem(Clone)");
    EXPECT_EQ(TakeLog(), "cash 2.5");
    // The hit reaches the controller, but the ball's own total stays at 0, as with the Stay hits
    // on a coin.
    EXPECT_FLOAT_EQ(ball->cashCoinCount, 0);
}

TEST_F(HappyMarblesTest, AHoleThenTheBottomGiveTwoReportsAndTheTyreIsTold) {
    // Nine hit points keep the obstacle in place after its one hit, which gives the ball a gold
    // total of 7 to report.
    Obstacle("CoinObstacleItem(Clone)", false, 9, 7);
    Contact(ContactPhase::Enter, "CoinObstacleItem(Clone)");
    // Drops the line of the coin hit so that the next check sees the settlement alone.
    TakeLog();
    Contact(ContactPhase::Enter, "Hole3");
    // The hole number comes from the name Hole3, followed by the gold and cash totals.
    EXPECT_EQ(TakeLog(), "settle 3 7 0");
    engine::Physics2D::InjectTrigger(ContactPhase::Enter, ballCollider, Named("TyreTrigger"));
    player.Step(0.02);
    EXPECT_EQ(TakeLog(), "tyre");
    // The cast is valid because SetUp gave the ball a RectTransform.
    static_cast<engine::RectTransform*>(ball->transform())->set_anchoredPosition({0, -664});
    player.StepFrames(3, 0.02);
    // The bottom reports as hole 0 and still carries the 7 gold, so the first report did not clear
    // the total. Three frames at the bottom give one report, and the wall contact after it gives
    // none.
    EXPECT_EQ(TakeLog(), "settle 0 7 0");  // once
    Contact(ContactPhase::Enter, "Wall");
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(HappyMarblesTest, ScriptsSetUpObstaclesAndReadTheHitsValue) {
    // Starts as a coin obstacle in spite of its name; the script's InitValue call then makes it a
    // cash one, so the kind follows the argument.
    HappyMarbles_Obstacle* o = Obstacle("CashObstacleItem(Clone)", false, 0, 0);
    SetGlobal("obstacle", o);
    SetGlobal("ball", ball);
    // The material list is set before InitValue, and the box ends up with its first entry, the one
    // for cash. GetHurt takes the only hit point and calls the controller before it returns, which
    // puts both controller lines ahead of the script's own note. The obstacle can still be read
    // afterwards because DestoryCoin here only logs the name.
    Run(R"(
        local cash, coin = PhysicsMaterial2D.New("cash"), PhysicsMaterial2D.New("coin")
        obstacle.material2Ds = {cash, coin}
        obstacle:InitValue(true, 1, 4)
        local hit = obstacle:GetHurt()
        Note(hit[1] .. "/" .. hit[2] .. " " .. tostring(obstacle.obstacleType == ObstacleType.Cash) .. " " .. obstacle.hp)
        ball:FreezeRigid(true)
        ball.isFreeBall = true)");
    EXPECT_EQ(TakeLog(), "cash 4,gone CashObstacleItem(Clone),4/1 true 0");
    ASSERT_NE(colliders["CashObstacleItem(Clone)"]->sharedMaterial, nullptr);
    EXPECT_EQ(colliders["CashObstacleItem(Clone)"]->sharedMaterial->name, "cash");
    const auto* body = ball->GetComponent<engine::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->constraints, static_cast<int>(engine::RigidbodyConstraints2D::FreezeAll));
    EXPECT_TRUE(ball->isFreeBall);
}

TEST(HappyMarblesTemplates, AnObstaclesMaterialsComeFromItsTemplate) {
    // This test does not use the fixture, so it needs its own player and must register the
    // components before the template names them.
    testsupport::SteppedPlayer player;
    RegisterMarblesComponents();
    engine::GameObject* go =
        testsupport::InstantiateFromBundle(R"({"name": "CoinObstacleItem", "components": [
        {"type": "BoxCollider2D"},
        {"type": "HappyMarbles_Obstacle", "fields": {"material2Ds": [
            {"name": "cash", "bounciness": 0.8}, {"name": "coin", "friction": 0.1}]}}]})");
    ASSERT_NE(go, nullptr);
    const auto* o = go->GetComponent<HappyMarbles_Obstacle>();
    ASSERT_NE(o, nullptr);
    // The list keeps the order of the template, on which the choice of material by position
    // depends.
    ASSERT_EQ(o->material2Ds.size(), 2u);
    EXPECT_FLOAT_EQ(o->material2Ds[0]->bounciness, 0.8f);
    EXPECT_FLOAT_EQ(o->material2Ds[1]->friction, 0.1f);
}

}  // namespace
