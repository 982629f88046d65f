#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/graphics/Texture2D.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/RawImage.h"
#include "games/scratch/EraseHandler.h"
#include "games/scratch/ScratchCardPanel.h"
#include "games/scratch/ScratchRules.h"
#include "support/LuckyPanelSupport.h"
#include "support/QuietLog.h"
#include "support/ScriptedRandom.h"
#include "support/SteppedPlayer.h"

namespace {

engine::Texture2DPtr Filled(int w, int h, std::uint8_t alpha) {
    auto t = std::make_shared<engine::Texture2D>(w, h);
    for (auto& p : t->GetRawTextureData()) p = {200, 100, 50, alpha};
    return t;
}

class EraseHandlerTest : public ::testing::Test {
protected:
    // A cover at the origin with no camera: screen points are world points, local = screen.
    EraseHandler* Cover(engine::Texture2DPtr texture) {
        auto* go = engine::GameObject::Create("Cover");
        go->SetActive(false);
        go->AddComponent<engine::RawImage>()->set_texture(std::move(texture));
        auto* e = go->AddComponent<EraseHandler>();
        e->eraseProgressEvent = [this](float share) { shares.push_back(share); };
        e->eraseFinishEvent = [this] { ++finished; };
        e->eraseStartEvent = [this] { ++started; };
        go->SetActive(true);
        return e;
    }
    int Opaque(const EraseHandler& e) const {
        int n = 0;
        for (const auto& p : e.eraseTexture->GetRawTextureData()) n += p.a != 0;
        return n;
    }
    testsupport::QuietLog quiet;
    testsupport::SteppedPlayer player;
    std::vector<float> shares;
    int finished = 0;
    int started = 0;
};

TEST_F(EraseHandlerTest, TheShareRoundsInDoubleSo895Of1000StaysBelowTheFinish) {
    EXPECT_EQ(EraseHandler::RoundedShare(895, 1000), 0.89f);
    EXPECT_EQ(EraseHandler::RoundedShare(896, 1000), 0.9f);
    EXPECT_EQ(EraseHandler::RoundedShare(125, 1000), 0.12f);  // halves to even
    EXPECT_TRUE(std::isnan(EraseHandler::RoundedShare(0, 0)));

    auto* e = Cover(Filled(40, 25, 255));  // 1000 opaque pixels
    e->Init();
    ASSERT_TRUE(e->isInit);
    EXPECT_EQ(e->textureLength, 1000.0f);
    EXPECT_EQ(e->origin->GetPixel(0, 0).a, 255);  // the original is never touched
    e->brushRadius = 0;                           // one pixel per erase
    e->eraseLength = 894.0f;
    e->PointerDown({1, 1});  // pixel (21, 13)
    EXPECT_EQ(e->eraseLength, 895.0f);
    EXPECT_FALSE(e->isFinish);
    e->PointerUp({2, 1});
    EXPECT_EQ(shares, (std::vector<float>{0.89f, 0.9f}));
    EXPECT_TRUE(e->isFinish);
    EXPECT_FALSE(e->isInit);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(e->sourceImage->enabled());
    e->PointerDown({3, 3});  // finished: nothing more
    EXPECT_EQ(shares.size(), 2u);
    EXPECT_EQ(e->origin->GetPixel(21, 13).a, 255);
}

TEST_F(EraseHandlerTest, ADragBelowTenPixelsErasesNothingAndPointsOutsideDoNothing) {
    auto* e = Cover(Filled(100, 100, 255));
    e->Init();
    e->brushRadius = 2;
    e->PointerDown({0, 0});
    const int afterDown = static_cast<int>(e->eraseLength);
    EXPECT_EQ(afterDown, 13);  // a disc of radius 2
    e->Drag({6, 7});           // 85 < 100
    EXPECT_EQ(e->eraseLength, afterDown);
    EXPECT_EQ(shares.size(), 1u);
    e->Drag({6, 8});  // exactly 10 px: erases, and becomes the last point
    EXPECT_EQ(e->eraseLength, afterDown + 13);
    e->Drag({6, 12});
    EXPECT_EQ(e->eraseLength, afterDown + 13);
    e->PointerUp({500, 0});  // outside the texture: no erase, no report
    EXPECT_EQ(shares.size(), 2u);
}

TEST_F(EraseHandlerTest, DiscsAreClippedAtTheEdgesAndCountEachPixelOnce) {
    const int w = 60, h = 40;
    struct Case {
        int cx, cy, r;
    };
    const Case cases[] = {{30, 20, 50}, {30, 20, 5}, {0, 0, 10}, {59, 39, 7},
                          {0, 20, 30},  {30, 0, 1},  {5, 5, 0}};
    for (const Case& c : cases) {
        std::vector<engine::Color32> pixels(w * h, {1, 2, 3, 255});
        int expected = 0;
        for (int j = -c.r; j <= c.r; ++j)
            for (int i = -c.r; i <= c.r; ++i) {
                const int x = c.cx + i, y = c.cy + j;
                if (x >= 0 && y >= 0 && x < w && y < h &&
                    static_cast<float>(i * i + j * j) <= static_cast<float>(c.r * c.r))
                    ++expected;
            }
        EXPECT_EQ(EraseHandler::EraseDisc(pixels.data(), w, h, c.cx, c.cy, c.r), expected)
            << c.cx << "," << c.cy << " r " << c.r;
        EXPECT_EQ(std::count_if(pixels.begin(), pixels.end(), [](auto p) { return p.a == 0; }), expected);
        EXPECT_EQ(EraseHandler::EraseDisc(pixels.data(), w, h, c.cx, c.cy, c.r), 0);  // already clear
        EXPECT_EQ(pixels[0].r, 1);                                                    // colour kept
    }
    std::vector<engine::Color32> big(200 * 200, {0, 0, 0, 255});
    EXPECT_EQ(EraseHandler::EraseDisc(big.data(), 200, 200, 100, 100, 50), 7845);
}

TEST_F(EraseHandlerTest, AnAllTransparentCoverNeverFinishesByRubbing) {
    auto* e = Cover(Filled(50, 50, 0));
    e->Init();
    EXPECT_EQ(e->textureLength, 0.0f);
    e->PointerDown({0, 0});
    e->PointerUp({0, 0});
    ASSERT_EQ(shares.size(), 2u);
    EXPECT_TRUE(std::isnan(shares[0]));
    EXPECT_FALSE(e->isFinish);
    EXPECT_EQ(finished, 0);
}

TEST_F(EraseHandlerTest, InitWithoutAReadableTextureIsAnErrorAndThePressAsksToStart) {
    engine::LogCapture log;
    auto* none = Cover(nullptr);
    none->Init();
    EXPECT_FALSE(none->isInit);
    auto unreadable = Filled(10, 10, 255);
    unreadable->MakeNoLongerReadable();
    auto* locked = Cover(unreadable);
    locked->Init();
    EXPECT_FALSE(locked->isInit);
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Init needs a readable texture"));
    none->PointerDown({0, 0});
    EXPECT_EQ(started, 1);
    none->PlayEraseAnim();  // nothing to erase: stays as it is
    EXPECT_FALSE(none->isPlaying);
}

TEST_F(EraseHandlerTest, TheAutomaticEraseClearsOneBlockPerFrameWithTheHand) {
    auto* hand = engine::GameObject::Create("BtnHand");
    auto* e = Cover(Filled(120, 120, 255));
    e->finger = hand;
    e->PlayEraseAnim();  // initialises itself
    ASSERT_TRUE(e->isPlaying);
    ASSERT_EQ(e->transform()->childCount(), 1);  // the hand's copy
    e->PointerDown({0, 0});                      // blocked while playing
    EXPECT_EQ(e->eraseLength, 0.0f);
    // Rows from the top (y 50 with 70 rows, then y 0 with 50), left to right then back; blocks
    // 70 wide, then what is left (50). The first block goes at once, then one per frame.
    const int opaqueAfter[] = {14400 - 70 * 70, 14400 - 120 * 70, 50 * 50, 0};
    const engine::Vector3 handAt[] = {{-60, -10, 0}, {10, -10, 0}, {-10, -60, 0}, {-60, -60, 0}};
    for (int block = 0; block < 4; ++block) {
        EXPECT_EQ(Opaque(*e), opaqueAfter[block]) << "block " << block;
        ASSERT_EQ(e->transform()->childCount(), 1);
        EXPECT_EQ(e->transform()->GetChild(0)->localPosition(), handAt[block]) << "block " << block;
        EXPECT_EQ(finished, 0);
        player.Step();
    }
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(e->isFinish);
    EXPECT_EQ(e->eraseLength, 0.0f);  // the automatic erase counts nothing
    EXPECT_TRUE(shares.empty());
    EXPECT_EQ(e->transform()->childCount(), 0);  // the hand is gone
}

TEST(ScratchRules, TheCardShowsTheWinningIconExactlyItsCountAndEveryOtherPrizeAtMostOnce) {
    struct Case {
        int icon, count;
    };
    for (const Case c : {Case{4, 3}, Case{0, 0}, Case{6, 9}, Case{2, 1}, Case{7 - 1, 5}, Case{-1, 0}}) {
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            engine::SeededRandom random(seed);
            engine::Random::Scope scope(random);
            const auto cells = lucky::ScratchRules::LayOut(c.icon, c.count);
            ASSERT_EQ(cells.size(), 9u);
            if (c.count > 0) {
                EXPECT_EQ(std::count(cells.begin(), cells.end(), c.icon), c.count);
            }
            for (int other = 0; other <= 6; ++other) {
                if (other != c.icon || c.count == 0) {
                    EXPECT_LE(std::count(cells.begin(), cells.end(), other), 1);
                }
            }
            for (int v : cells) EXPECT_TRUE(v >= 0 && v <= 7) << v;
        }
    }
    // The draw order: blanks k in [0, 7), then the prize icons, then the shuffle.
    testsupport::ScriptedRandom draws;
    draws.Ints({6, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    engine::Random::Scope scope(draws);
    const auto cells = lucky::ScratchRules::LayOut(4, 3);
    EXPECT_EQ(std::count(cells.begin(), cells.end(), 7), 6);
    EXPECT_EQ(draws.Left(), 0u);
}

class ScratchCardTest : public testsupport::LuckyPanelTest {};

TEST_F(ScratchCardTest, TheCardRevealsItsRowAndHandsTheWinToThePopUp) {
    OpenPanel();
    Seconds(0.5);
    panel_->GridList[1]->Type = 1;
    Jump(25);
    ScratchCardPanel* card = panel_->ScardPanel.Get();
    ASSERT_TRUE(card->gameObject()->activeSelf());
    EXPECT_TRUE(card->CheckPanel->activeSelf());
    Calls();
    draws.Ints({41});  // the second row: icon 4 three times, 100 coins
    card->SpineBtn->onClick().Invoke();
    EXPECT_EQ(card->ResultNum, 4);
    EXPECT_EQ(card->ResultCount, 3);
    EXPECT_FALSE(card->GamePanel->activeSelf());
    Seconds(2.2);
    ASSERT_TRUE(card->GamePanel->activeSelf());
    ASSERT_TRUE(card->Erase->isInit);  // the cover's texture came from the bundle
    EXPECT_EQ(card->Erase->textureWidth, 120);
    ASSERT_EQ(card->Results.size(), 9u);
    EXPECT_EQ(std::count(card->Results.begin(), card->Results.end(), 4), 3);
    card->Erase->PlayEraseAnim();
    Seconds(0.2);
    EXPECT_TRUE(card->Erase->isFinish);
    for (int j = 0; j < 9; ++j)
        EXPECT_EQ(card->IconSpines[j]->gameObject()->activeSelf(), card->Results[j] == 4) << j;
    EXPECT_EQ(Calls(), "");
    Seconds(1.0);
    EXPECT_EQ(Calls(), "AFEvent(lucky_scratch_use, 100); PlaySound(scratch_win, false); SendZuanShiNum(100)");
    EXPECT_EQ(panel_->ComRewardTxt->text(), "X100");
}

TEST_F(ScratchCardTest, ACardWithoutPrizeGoesToTheNextJump) {
    OpenPanel();
    Seconds(0.5);
    panel_->GridList[1]->Type = 1;
    Jump(25);
    ScratchCardPanel* card = panel_->ScardPanel.Get();
    Calls();
    draws.Ints({0});  // the first row: no prize
    card->SpineBtn->onClick().Invoke();
    EXPECT_EQ(card->ResultCount, 0);
    Seconds(2.2);
    card->Erase->PlayEraseAnim();
    Seconds(0.2);
    for (int j = 0; j < 9; ++j) EXPECT_FALSE(card->IconSpines[j]->gameObject()->activeSelf());
    Seconds(1.0);
    EXPECT_EQ(Calls(), "AFEvent(lucky_scratch_use, 0)");
    EXPECT_FALSE(panel_->ComRewardPanel->activeSelf());
    Seconds(1.0);
    EXPECT_TRUE(panel_->Launch);
    EXPECT_FALSE(card->gameObject()->activeSelf());
}

}  // namespace
