#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "games/reel/CommonReel.h"
#include "games/reel/PachinkoBall.h"
#include "games/reel/ReelGameComponents.h"
#include "support/QuietLog.h"
#include "support/SteppedPlayer.h"
#include "support/UiBundleSupport.h"

namespace {

TEST(CommonReel, ModeIsNeverNegativeAndSnapsRoundHalvesDown) {
    const std::pair<int, int> ints[] = {{3, 3}, {-1, 9}, {-11, 9}, {10, 0}, {-10, 0}, {25, 5}};
    for (const auto& [v, expected] : ints) EXPECT_EQ(Mode(v, 10), expected) << v;
    EXPECT_FLOAT_EQ(Mode(-0.25f, 4.0f), 3.75f);
    EXPECT_FLOAT_EQ(Mode(5.5f, 4.0f), 1.5f);
    const std::pair<float, int> snaps[] = {{0.5f, 0},   {0.51f, 1},  {2.49f, 2},
                                           {-0.5f, -1}, {-0.49f, 0}, {3.0f, 3}};
    for (const auto& [f, expected] : snaps) EXPECT_EQ(CommonReel::SnapToInt(f), expected) << f;
}

class CommonReelTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterReelGameComponents();
        for (int i = 0; i < 10; ++i) sprites.push_back(std::make_shared<engine::Sprite>());
        reelObject = engine::GameObject::Create("reel");
        reelObject->AddComponent<engine::RectTransform>();
        engine::GameObject* cell = engine::GameObject::Create("cell");
        cell->AddComponent<engine::RectTransform>()->set_sizeDelta({100, 100});
        cell->AddComponent<engine::Image>();
        cell->transform()->SetParent(reelObject->transform(), false);
        reel = reelObject->AddComponent<CommonReel>();
        reel->config.Sprites = sprites;
    }
    int SpriteIndexAt(float posIndex) const {
        for (const ReelSymbol& s : reel->symbols)
            if (s.PosIndex == posIndex)
                for (std::size_t i = 0; i < sprites.size(); ++i)
                    if (s.image->sprite() == sprites[i]) return static_cast<int>(i);
        return -1;
    }
    testsupport::SteppedPlayer player;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    engine::GameObject* reelObject = nullptr;
    CommonReel* reel = nullptr;
};

// A whole spin on a fixed frame time: up to speed, steady, slowed past the target, back onto it,
// then one report, with the target in the middle row.
TEST_F(CommonReelTest, ASpinStopsOnTheTargetAfterAnOvershootWithOneReport) {
    for (int target : {7, 0, 3}) {
        SCOPED_TRACE(target);
        int reports = 0;
        reel->Init(300.0f, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, [&reports] { ++reports; });
        ASSERT_EQ(reel->symbols.size(), 4u);
        EXPECT_EQ(reel->symbols[0].name, "symbol_0");
        reel->StartSpin();
        player.StepFrames(60, 0.02);
        reel->StopSpin(target);
        float furthest = 0.0f;
        for (int frame = 0; frame < 2000 && reel->isSpinning; ++frame) {
            player.Step(0.02);
            furthest = std::max(furthest, reel->curOffset);
        }
        ASSERT_FALSE(reel->isSpinning);
        EXPECT_EQ(reports, 1);
        EXPECT_GT(furthest, reel->targetOffset);  // overshot, then came back
        EXPECT_EQ(SpriteIndexAt(1.0f), target);   // the middle row
        player.StepFrames(20, 0.02);
        EXPECT_EQ(reports, 1);
        for (const ReelSymbol& s : reel->symbols)
            EXPECT_FLOAT_EQ(s.transform->localPosition().y, s.PosIndex * 100.0f);
    }
}

TEST_F(CommonReelTest, AnIndexOutsideTheSymbolListShowsNoSprite) {
    reel->Init(300.0f, {0, 1, 2, 15, -3}, 0, nullptr);
    EXPECT_EQ(reel->SpriteOf(1), sprites[1]);
    for (int outside : {-1, 5, 3, 4, 100}) EXPECT_EQ(reel->SpriteOf(outside), nullptr) << outside;
    reel->Init(300.0f, {1, 2, 3}, 1, nullptr);  // entries count from 1
    EXPECT_EQ(reel->SpriteOf(0), sprites[0]);
}

TEST_F(CommonReelTest, AReelWithoutACellTemplateSaysSo) {
    testsupport::QuietLog quiet;
    engine::GameObject* bare = engine::GameObject::Create("bare");
    auto* empty = bare->AddComponent<CommonReel>();
    engine::LogCapture log;
    empty->Init(300.0f, {0}, 0, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Reel下边应该有一个Image作为 symbol 的prefab"));
    EXPECT_TRUE(empty->symbols.empty());
}

TEST(ReelGameTemplates, AReelsConfigComesFromItsTemplate) {
    testsupport::SteppedPlayer player;
    RegisterReelGameComponents();
    engine::GameObject* go = testsupport::InstantiateFromBundle(R"({"name": "Reel", "components": [
        {"type": "CommonReel", "fields": {"config": {"startSpeed": 3, "uniformSpeed": 12, "mode": 1}}},
        {"type": "PachinkoBall"}, {"type": "SlotGameEngine.SetRaycastTarget"}]})");
    ASSERT_NE(go, nullptr);
    const auto* reel = go->GetComponent<CommonReel>();
    ASSERT_NE(reel, nullptr);
    EXPECT_FLOAT_EQ(reel->config.startSpeed, 3.0f);
    EXPECT_FLOAT_EQ(reel->config.uniformSpeed, 12.0f);
    EXPECT_EQ(reel->config.mode, LayoutMode::HALF_ONE_HALF);
    EXPECT_FLOAT_EQ(reel->config.minSpeed, 2.0f);
    EXPECT_NE(go->GetComponent<PachinkoBall>(), nullptr);
}

TEST(PachinkoBall, ContactsGoOutByTheOtherCollidersIdAndVelocityGoesToTheBody) {
    testsupport::SteppedPlayer player;
    RegisterReelGameComponents();
    engine::GameObject* ballObject = engine::GameObject::Create("ball");
    auto* body = ballObject->AddComponent<engine::Rigidbody2D>();
    auto* ballCollider = ballObject->AddComponent<engine::BoxCollider2D>();
    auto* ball = ballObject->AddComponent<PachinkoBall>();
    engine::GameObject* pin = engine::GameObject::Create("pin");
    auto* pinCollider = pin->AddComponent<engine::BoxCollider2D>();
    std::vector<int> entered, left;
    int triggers = 0;
    ball->OnColliderEnter = [&](int id) { entered.push_back(id); };
    ball->OnColliderExit = [&](int id) { left.push_back(id); };
    ball->OnTrigger = [&] { ++triggers; };
    engine::Physics2D::InjectCollision(engine::ContactPhase::Enter, ballCollider, pinCollider);
    engine::Physics2D::InjectCollision(engine::ContactPhase::Exit, ballCollider, pinCollider);
    engine::Physics2D::InjectTrigger(engine::ContactPhase::Enter, ballCollider, pinCollider);
    player.StepFrames(2, 0.02);
    EXPECT_EQ(entered, std::vector<int>{pinCollider->GetInstanceID()});
    EXPECT_EQ(left, std::vector<int>{pinCollider->GetInstanceID()});
    EXPECT_EQ(triggers, 1);
    EXPECT_EQ(PachinkoBall::GetColliderInstanceId(pin->transform()), pinCollider->GetInstanceID());
    EXPECT_EQ(PachinkoBall::GetColliderInstanceId(nullptr), 0);

    EXPECT_EQ(ball->rigidbody, body);
    ball->SetVelocity(3, -4);
    EXPECT_EQ(ball->GetVelocity(), engine::Vector2(3, -4));
    ball->Spin(90);
    EXPECT_FLOAT_EQ(body->angularVelocity, 90.0f);
    ball->ActiveSimulate(false);
    EXPECT_FALSE(body->simulated);
    ball->Hightlight(pin->transform(), 7);  // no such material: nothing
}

}  // namespace
