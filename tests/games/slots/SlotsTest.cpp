#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/random/Random.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/graphics/Text.h"
#include "games/slots/SlotsPanel.h"
#include "games/slots/SlotsRules.h"
#include "support/LuckyPanelSupport.h"
#include "support/ScriptedRandom.h"

namespace {

using lucky::SlotsRules::Draw;
using lucky::SlotsRules::WeightsOf;

SlotsInfo Row(int rewardid, int w1, int w2, int w3, int probability = 0) {
    SlotsInfo r;
    r.rewardid = rewardid;
    r.wheel1 = w1;
    r.wheel2 = w2;
    r.wheel3 = w3;
    r.probability = probability;
    return r;
}

TEST(SlotsRules, ALossNeverShowsATripleAndAPickPastTheReelsSumFallsBackToRowZero) {
    const std::vector<SlotsInfo> rows = {Row(1, 100, 80, 90, 20000), Row(2, 90, 70, 80, 10000),
                                         Row(3, 70, 50, 65, 5000), Row(1, 10, 5, 10, 1000)};
    const auto w = WeightsOf(rows);
    EXPECT_EQ(w.probability.back(), 64000);
    int losses = 0, pairs = 0;
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
        engine::SeededRandom random(seed);
        engine::Random::Scope scope(random);
        const auto o = Draw(rows, w);
        if (o.win) {
            EXPECT_EQ(o.result[0], o.row);
            EXPECT_EQ(o.result[1], o.row);
            EXPECT_EQ(o.result[2], o.row);
            continue;
        }
        ++losses;
        const int a = rows[o.result[0]].rewardid, b = rows[o.result[1]].rewardid,
                  c = rows[o.result[2]].rewardid;
        EXPECT_FALSE(a == b && b == c) << "seed " << seed;
        if (a == b || b == c || a == c) ++pairs;
    }
    EXPECT_GT(losses, 1500);
    EXPECT_GT(pairs, 0);  // two reels may match

    // Reel 1's weights add up to 270 of 313: draws 271..312 give row 0.
    testsupport::ScriptedRandom draws{99999, 300, 100, 200};
    engine::Random::Scope scope(draws);
    const auto o = Draw(rows, w);
    EXPECT_FALSE(o.win);
    EXPECT_EQ(o.result, (std::array<int, 3>{0, 1, 2}));
}

TEST(SlotsRules, RedrawsAreBoundedThenTheFirstReachableLossIsTaken) {
    testsupport::QuietLog quiet;
    // Reels 1 and 2 reach row 0 only; reel 3 reaches rows 0 and 2; rows 0 and 1 share a symbol.
    const std::vector<SlotsInfo> rows = {Row(1, 313, 235, 0), Row(1, 0, 0, 0), Row(2, 0, 0, 285)};
    const auto w = WeightsOf(rows);
    testsupport::DrawQueue draws;  // the loss entry, then every reel draw 0: row 0, a triple each time
    draws.Ints({99999});
    engine::Random::Scope scope(draws);
    const auto o = Draw(rows, w);
    EXPECT_FALSE(o.win);
    EXPECT_EQ(o.result, (std::array<int, 3>{0, 0, 2}));

    // No losing combination at all: the last draw stays a loss.
    const std::vector<SlotsInfo> same = {Row(4, 100, 100, 100), Row(4, 100, 100, 100)};
    draws.Ints({99999});
    const auto stuck = Draw(same, WeightsOf(same));
    EXPECT_FALSE(stuck.win);
    EXPECT_EQ(stuck.result, (std::array<int, 3>{0, 0, 0}));
    std::array<int, 3> none{};
    EXPECT_FALSE(lucky::SlotsRules::FirstReachableLoss(same, WeightsOf(same), none));
}

class SlotsPanelTest : public testsupport::LuckyPanelTest {
protected:
    SlotsPanel* Slots() { return panel_->slotsPanel.Get(); }
    // Lands on a slots platform; the machine is open and its buttons work.
    void LandOnSlots() {
        OpenPanel();
        Seconds(0.5);
        panel_->GridList[1]->Type = 2;
        Jump(25);
        ASSERT_TRUE(Slots()->gameObject()->activeSelf());
        ASSERT_TRUE(Slots()->SpineBtn->interactable());
        Calls();
    }
    std::string SymbolText(int reel) {
        engine::Image* image = Slots()->Slot_list[reel].S_image[0].Get();
        engine::Transform* t = image ? image->transform()->Find("Text") : nullptr;
        engine::Text* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : std::string("(none)");
    }
};

TEST_F(SlotsPanelTest, AWinOf2Point9Credits2AndShowsX3OnEveryReel) {
    LandOnSlots();
    draws.Ints({0});  // the first row wins (rewardnum 2.9)
    Slots()->SpineBtn->onClick().Invoke();
    EXPECT_FALSE(Slots()->SpineBtn->gameObject()->activeSelf());
    EXPECT_EQ(Calls(), "PlaySound(slots_spin, true)");
    Seconds(3.2);
    EXPECT_EQ(Slots()->result, (std::vector<int>{0, 0, 0}));
    for (int reel = 0; reel < 3; ++reel) EXPECT_EQ(SymbolText(reel), "X3") << reel;
    EXPECT_EQ(Calls(),
              "StopSound(slots_spin); AFEvent(lucky_slots_use, 2.9); PlaySound(slots_win, false); "
              "SendZuanShiNum(2)");
    EXPECT_EQ(panel_->ComRewardTxt->text(), "X2");
    EXPECT_TRUE(panel_->ComRewardPanel->activeSelf());
    Seconds(0.5);
    EXPECT_FALSE(Slots()->gameObject()->activeSelf());

    panel_->ComRewardBtn->onClick().Invoke();  // no ad manager: the interstitial fails, the run goes on
    EXPECT_EQ(Calls(), "AFEvent(af_ad_view_int_slots, no)");
    Seconds(1.0);
    EXPECT_FALSE(panel_->ComRewardPanel->activeSelf());
    EXPECT_TRUE(panel_->Launch);
}

TEST_F(SlotsPanelTest, ALossReportsNoCoinsAndGoesOnWithTheNextJump) {
    LandOnSlots();
    draws.Ints({99999, 0, 100, 0});  // the loss entry; rows 0, 1, 0
    Slots()->SpineBtn->onClick().Invoke();
    Seconds(3.2);
    EXPECT_EQ(Slots()->result, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(Calls(), "PlaySound(slots_spin, true); StopSound(slots_spin); AFEvent(lucky_slots_use, 0)");
    EXPECT_FALSE(panel_->ComRewardPanel->activeSelf());
    Seconds(0.5);
    EXPECT_TRUE(panel_->Launch);
}

TEST_F(SlotsPanelTest, EveryReelStops84FramesAfterItStartsWhereverItsStripStands) {
    OpenPanel();
    SlotsPanel* s = Slots();
    s->gameObject()->SetActive(true);
    s->result = {0, 0, 0};
    for (float y : {-240.0f, -239.0f, -100.0f, -1.0f, 0.0f, 1.0f, 100.0f, 216.0f, 239.0f, 240.0f}) {
        engine::TweenManager::KillAll();
        auto& reel = s->Slot_list[0];
        reel.H_obj->set_localPosition({0, y, 0});
        reel.S_obj->set_localPosition({0, 0, 0});
        reel.RollNum = 0;
        reel.IsBegin = true;
        int frames = 0;
        while (reel.IsBegin && frames < 500) {
            player.Step();
            ++frames;
        }
        EXPECT_EQ(frames, 84) << "strip at " << y;
        EXPECT_EQ(reel.RollNum, 4) << "strip at " << y;
    }
}

}  // namespace
