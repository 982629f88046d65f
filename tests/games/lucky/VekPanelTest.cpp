#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/sdk/ads/AdsSdk.h"
#include "engine/ui/graphics/Text.h"
#include "games/lucky/Grid.h"
#include "games/lucky/VekPanel.h"
#include "services/ads/MaxAdsManager.h"
#include "support/LuckyPanelSupport.h"
#include "support/sdk/ads/RecordingAdsSdk.h"

namespace {

using engine::sdk::AdEvent;
using engine::sdk::AdKind;

class VekPanelTest : public testsupport::LuckyPanelTest {
protected:
    engine::Vector2 At(int index) { return panel_->GridList.at(index)->gridPos->anchoredPosition(); }
    // No platform carries a mark: every hit goes straight on.
    void Unmark() {
        for (auto& g : panel_->GridList)
            if (g) {
                g->Type = 0;
                g->TypeImg->gameObject()->SetActive(false);
            }
    }
};

TEST_F(VekPanelTest, PlatformsAreLaidOutFromTheGapsAndNeverCarryTwoMarksInARow) {
    // Origin and the second platform: their pictures; the third: gap 230, mark draw 10 (wheel), picture.
    draws.Ints({3, 4, 230, 10, 5});
    OpenPanel();
    ASSERT_EQ(panel_->GridList.size(), 3u);
    EXPECT_EQ(At(0), (engine::Vector2{-100, 100}));
    EXPECT_EQ(At(1), (engine::Vector2{100, 200}));
    EXPECT_EQ(At(2), (engine::Vector2{330, 315}));
    EXPECT_EQ(panel_->GridList[0]->Power, 2);
    EXPECT_EQ(panel_->GridList[1]->Power, 2);
    EXPECT_EQ(panel_->GridList[2]->Power, 2);  // a gap of 230
    EXPECT_EQ(panel_->GridList[2]->Type, 3);
    EXPECT_TRUE(panel_->GridList[2]->TypeImg->gameObject()->activeSelf());
    // Copies of the first platform are drawn beneath it and keep their own parts.
    EXPECT_EQ(panel_->GridList[2]->transform()->GetSiblingIndex(), 0);
    EXPECT_NE(panel_->GridList[2]->GridImag.Get(), panel_->Origin->GridImag.Get());
    EXPECT_TRUE(panel_->GridList[2]->GridImag->transform()->IsChildOf(panel_->GridList[2]->transform()));
    EXPECT_EQ(panel_->StepTxt->text(), "10");
    EXPECT_FALSE(panel_->Launch);
    Seconds(0.5);
    EXPECT_TRUE(panel_->Launch);

    // A hit on the second platform (power 2 hits after 25 steps): landing x, y, then the fourth
    // platform: gap 231 (power 3), a scratch-card draw that the marked third one cancels, picture.
    draws.Ints({0, 0, 231, 30, 2});
    Jump(25);
    EXPECT_EQ(panel_->Step, 9);
    ASSERT_EQ(panel_->GridList.size(), 4u);
    EXPECT_EQ(panel_->GridList[3]->Power, 3);
    EXPECT_EQ(panel_->GridList[3]->Type, 0);
    EXPECT_EQ(At(3), (engine::Vector2{561, 430.5f}));
    EXPECT_EQ(draws.Left(), 0u);
    EXPECT_TRUE(panel_->PlayerPos->transform()->IsChildOf(panel_->GridList[1]->Playpartent->transform()));
    EXPECT_EQ(panel_->GridParent->anchoredPosition(), (engine::Vector2{-190, -100}));
    EXPECT_EQ(Calls(), "");
}

TEST_F(VekPanelTest, TenHitsEndInGameOverAndTheContinueGivesOneMoreRunThatClosesByItself) {
    testsupport::ScopedFake<engine::sdk::AdsSdk, engine::sdk::RecordingAdsSdk> sdk;
    auto* ads = engine::GameObject::Create("ads")->AddComponent<plugins_3th::MaxAdsManager>();
    ads->RewardedAdUnitId = "rewarded-unit";
    ads->Init();
    sdk->FireInitialized();
    sdk->SetReady(AdKind::Rewarded, "rewarded-unit", true);

    OpenPanel();
    Seconds(0.5);
    for (int jump = 0; jump < 10; ++jump) {
        Unmark();
        ASSERT_TRUE(panel_->Launch) << "jump " << jump;
        Jump(25);
    }
    EXPECT_EQ(panel_->Step, 0);
    EXPECT_EQ(panel_->StepTxt->text(), "0");
    EXPECT_FALSE(panel_->Launch);
    EXPECT_FALSE(panel_->GameOver->activeSelf());
    Seconds(0.5);
    EXPECT_TRUE(panel_->GameOver->activeSelf());  // nothing missed, and still over
    EXPECT_TRUE(panel_->TryBtn->gameObject()->activeSelf());
    Seconds(2);
    EXPECT_EQ(Calls(), "");  // the continue is still offered: nothing closes

    panel_->TryBtn->onClick().Invoke();
    EXPECT_EQ(Calls(), "AFEvent(af_ad_view_int_jump_onecemore, no)");
    sdk->Fire(AdKind::Rewarded, AdEvent::Displayed, "rewarded-unit");
    sdk->Fire(AdKind::Rewarded, AdEvent::RewardReceived, "rewarded-unit");
    sdk->Fire(AdKind::Rewarded, AdEvent::Hidden, "rewarded-unit");
    EXPECT_EQ(Calls(), "AFEvent(af_ad_click_int_jump_onecemore, no)");
    EXPECT_FALSE(panel_->GameOver->activeSelf());
    EXPECT_FALSE(panel_->TryBtn->gameObject()->activeSelf());
    EXPECT_FALSE(panel_->CloseOverBtn->gameObject()->activeSelf());
    EXPECT_TRUE(panel_->IsLook);
    EXPECT_EQ(panel_->Step, 10);
    ASSERT_EQ(panel_->GridList.size(), 3u);
    EXPECT_EQ(panel_->GridParent->anchoredPosition(), (engine::Vector2{600, -350}));
    EXPECT_TRUE(panel_->PlayerPos->transform()->IsChildOf(panel_->Origin->Playpartent->transform()));
    Seconds(0.5);
    ASSERT_TRUE(panel_->Launch);
    EXPECT_TRUE(panel_->PlayerPos.Get() != nullptr);  // it survived its old platform's destruction

    // A miss: too little charge. The game-over view, then "ClosePanel" 0.5 s after it.
    Unmark();
    panel_->OnPress();
    panel_->OnRelease();  // no physics step in between: short
    Seconds(1.1);
    EXPECT_FALSE(panel_->GameOver->activeSelf());
    Seconds(0.5);
    EXPECT_TRUE(panel_->GameOver->activeSelf());
    EXPECT_EQ(Calls(), "");
    Seconds(0.5);
    EXPECT_EQ(Calls(), "ClosePanel()");
}

TEST_F(VekPanelTest, PressesWhileNotArmedAndReleasesWhileNotChargingAreIgnored) {
    OpenPanel();
    panel_->OnPress();  // not armed yet
    EXPECT_EQ(panel_->Step, 10);
    Seconds(0.5);
    panel_->OnRelease();  // not charging
    EXPECT_TRUE(panel_->Launch);
    panel_->OnPress();
    EXPECT_TRUE(panel_->NoUp);
    EXPECT_EQ(panel_->Step, 9);
    panel_->OnPress();  // a second press changes nothing
    EXPECT_EQ(panel_->Step, 9);
    player.StepFrames(10, 0.02);
    EXPECT_FLOAT_EQ(panel_->Fill->fillAmount(), 0.2f);
    EXPECT_FLOAT_EQ(panel_->CurGrid->transform()->localScale().y, panel_->Compress);
}

TEST_F(VekPanelTest, AMissingOrEmptyConfigIsOneErrorLineAndItsGamesAreSkipped) {
    engine::LogCapture log;
    engine::Resources::SetRoot(testsupport::LuckySource("content"));  // no luckyconfig here
    OpenPanel();
    ASSERT_TRUE(log.Contains(engine::LogLevel::Error, "luckyconfig: the packaged resource is missing"));
    EXPECT_TRUE(panel_->samllData.Wheel.empty());
    Seconds(0.5);
    // A hit on a wheel platform: the wheel logs, closes and the run goes on.
    panel_->GridList[1]->Type = 3;
    Jump(25);
    Seconds(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the wheel table is empty; the game is skipped"));
    EXPECT_TRUE(panel_->Launch);
    EXPECT_EQ(panel_->GridList.size(), 4u);
    EXPECT_EQ(Calls(), "");
}

}  // namespace
