#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/graphics/Text.h"
#include "games/wheel/M_Global_LotteryZhuanPan.h"
#include "support/LuckyPanelSupport.h"
#include "support/TempFolder.h"

namespace {

class LuckyWheelTest : public testsupport::LuckyPanelTest {
protected:
    M_Global_LotteryZhuanPan* Wheel() { return panel_->ZhuanPanel.Get(); }
    float Z() { return Wheel()->zhuanPanTra->localEulerAngles().z; }
    std::string Num(int slot) {
        engine::Transform* t = Wheel()->zhuanPanItems[slot]->transform()->Find("num");
        engine::Text* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "(none)";
    }
    bool Lit(int slot) {
        engine::Transform* t = Wheel()->zhuanPanItems[slot]->transform()->Find("Image");
        return t && t->gameObject()->activeSelf();
    }
    void LandOnWheel(int draw) {
        OpenPanel();
        Seconds(0.5);
        panel_->GridList[1]->Type = 3;
        draws.Ints({0, 0, draw});  // the landing point, then the slot
        Jump(25);
        ASSERT_TRUE(Wheel()->main->activeSelf());
        Calls();
    }
    // Angles the same modulo 360.
    static void ExpectAngle(float z, float degrees) {
        EXPECT_NEAR(std::remainder(z - degrees, 360.0f), 0.0f, 0.01f) << z << " vs " << degrees;
    }
    // The wheel's rotation tween that runs now.
    std::shared_ptr<engine::Tweener<engine::Vector3>> Running() {
        for (const auto& t : engine::TweenManager::Active())
            if (t->target() == Wheel()->zhuanPanTra.Get())
                if (auto r = std::dynamic_pointer_cast<engine::Tweener<engine::Vector3>>(t)) return r;
        return nullptr;
    }
    // Its end z (once started) and its duration.
    std::pair<float, float> Rotation() {
        auto r = Running();
        return r ? std::pair<float, float>{r->endValue().z, r->duration()}
                 : std::pair<float, float>{NAN, NAN};
    }
    // Steps until the next rotation has started; gives it.
    std::pair<float, float> NextRotation() {
        const auto now = Running();
        for (int i = 0; i < 400; ++i) {
            player.Step();
            if (Running() != now) {
                player.Step();
                return Rotation();
            }
        }
        return {NAN, NAN};
    }
};

TEST_F(LuckyWheelTest, TheSpinWindsUpTurnsPastAndSettlesOnTheDrawnSlotThenRewards) {
    LandOnWheel(50);  // running sums 20, 45, 65: slot 2 (50 coins)
    EXPECT_EQ(Wheel()->curIndex, 2);
    EXPECT_EQ(Num(0), "x100");
    EXPECT_EQ(Num(1), "0");
    EXPECT_FALSE(Lit(2));
    draws.Ints({45});  // the overshoot
    Wheel()->spineBtn->onClick().Invoke();
    EXPECT_EQ(Calls(), "PlaySound(wheel_spin, true)");
    Wheel()->closeBtn->onClick().Invoke();  // ignored while spinning
    // The wind-up and the long spin go through every degree (from the angle as read), the settle the shortest
    // way.
    player.Step();
    EXPECT_EQ(Rotation(), (std::pair<float, float>{-30, 0.3f}));
    EXPECT_EQ(NextRotation(), (std::pair<float, float>{1080 + 90 + 45, 3.0f}));
    Seconds(1.5);
    EXPECT_TRUE(Wheel()->gameObject()->activeSelf());
    const auto settle = NextRotation();
    EXPECT_NEAR(settle.first, 80, 0.01f);  // from 135 (as read): 55 degrees back, not 305 on
    EXPECT_EQ(settle.second, 0.3f);
    EXPECT_EQ(Calls(), "");
    const auto last = NextRotation();
    EXPECT_NEAR(last.first, 90, 0.01f);
    EXPECT_EQ(last.second, 0.1f);
    EXPECT_EQ(Calls(), "StopSound(wheel_spin)");
    EXPECT_TRUE(Lit(2));
    Seconds(0.2);
    ExpectAngle(Z(), 90);  // 45 x the slot
    Seconds(0.9);
    EXPECT_EQ(Calls(), "AFEvent(lucky_wheel_use, 50); PlaySound(wheel_win, false); SendZuanShiNum(50)");
    EXPECT_TRUE(panel_->ComRewardPanel->activeSelf());
    EXPECT_TRUE(Wheel()->spineBtn->gameObject()->activeSelf());
    Seconds(0.5);
    EXPECT_FALSE(Wheel()->gameObject()->activeSelf());
    EXPECT_EQ(panel_->AFName, "wheel");
}

TEST_F(LuckyWheelTest, ZeroWeightsDrawSlotZeroAndASlotWithoutCoinsGoesStraightOn) {
    testsupport::TempFolder folder;
    folder.Write("luckyconfig.json", R"({"Wheel": [
        {"WheelNum": 0, "Probability": 0, "Icon": "coin_10"}, {"WheelNum": 7, "Probability": 0},
        {"WheelNum": 9, "Probability": 0}],
        "slot_config": [{"rewardid": 1, "wheel1": 1}, {"rewardid": 2, "wheel2": 1}],
        "ScratchCard": [{"Probability": 1}]})");
    engine::Resources::SetRoot(folder.path());
    LandOnWheel(0);  // the total is 1: the only draw is 0
    EXPECT_EQ(Wheel()->AllProbability, 1);
    EXPECT_EQ(Wheel()->curIndex, 0);
    EXPECT_EQ(Num(0), "0");
    EXPECT_EQ(Num(1), "x7");
    EXPECT_EQ(Num(5), "0");  // fewer than eight rows: the rest are empty records
    EXPECT_EQ(Wheel()->itemInfos[5].count, 0);
    EXPECT_EQ(Wheel()->itemInfos[5].icon, "");
    Wheel()->spineBtn->onClick().Invoke();
    Seconds(4.8);
    EXPECT_EQ(Calls(), "PlaySound(wheel_spin, true); StopSound(wheel_spin); AFEvent(lucky_wheel_use, 0)");
    EXPECT_FALSE(panel_->ComRewardPanel->activeSelf());
    Seconds(0.5);
    EXPECT_TRUE(panel_->Launch);
}

TEST_F(LuckyWheelTest, TheCloseButtonLeavesTheWheelAndMoreThanEightRowsUseTheFirstEight) {
    LandOnWheel(0);
    Wheel()->closeBtn->onClick().Invoke();
    Seconds(0.5);
    EXPECT_FALSE(Wheel()->gameObject()->activeSelf());
    EXPECT_TRUE(panel_->Launch);
    EXPECT_EQ(Calls(), "");

    engine::LogCapture log;
    std::vector<WheelData> rows(10);
    for (int i = 0; i < 10; ++i) rows[i].Probability = i + 1;
    Wheel()->InitData(rows);
    EXPECT_EQ(Wheel()->Wheel.size(), 8u);
    EXPECT_EQ(Wheel()->ProbabilityList.size(), 8u);
    EXPECT_EQ(Wheel()->AllProbability, 1 + 36);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "only the first eight are used"));
}

}  // namespace
