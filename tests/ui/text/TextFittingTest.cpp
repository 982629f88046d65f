#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/graphics/Font.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "support/QuietLog.h"
#include "support/SteppedPlayer.h"
#include "ui/text/TextBestFitEx.h"
#include "ui/text/TextRoll.h"
#include "ui/text/UITextAdjustSize.h"

namespace {

// Every character is half an em wide: 10 characters at size 20 are 100 wide.
std::shared_ptr<engine::Font> HalfEm(bool dynamic = false) {
    return engine::Font::Create("half", {}, 0.5f, dynamic);
}

class TextFittingTest : public ::testing::Test {
protected:
    // A best-fit text of ten characters under a parent 300 wide.
    TextBestFitEx* BestFit(int size, bool dynamic = false) {
        auto* parent = engine::GameObject::Create("parent");
        parent->AddComponent<engine::RectTransform>()->set_sizeDelta({300.0f, 50.0f});
        auto* go = engine::GameObject::Create("fit");
        go->AddComponent<engine::RectTransform>();
        go->transform()->SetParent(parent->transform(), false);
        auto* text = go->AddComponent<TextBestFitEx>();
        text->set_font(HalfEm(dynamic));
        text->set_text("abcdefghij");
        text->fontSize = size;
        text->resizeTextForBestFit = true;
        text->resizeTextMinSize = 50;
        text->resizeTextMaxSize = 64;
        if (auto* fitter = text->contentSizeFitter.Get())
            fitter->SetLayout();  // as the first layout pass would
        return text;
    }
    testsupport::SteppedPlayer player;
};

TEST_F(TextFittingTest, BestFitStepsOneSizePerFrameWithinTheLimits) {
    struct Case {
        int start;
        bool dynamic;
        std::vector<int> sizes;  // after each frame
    };
    // 10 characters: width = 5 x size (rounded), fitting 300 up to size 60.
    const Case cases[] = {
        {64, false, {63, 62, 61, 60, 60, 60}},  // too wide: one step a frame until it fits
        {58, false, {59, 60, 60, 60}},          // fits: grows until the next step would not fit
        {64, true, {64, 64}},                   // a dynamic font is left alone
    };
    for (const Case& c : cases) {
        TextBestFitEx* text = BestFit(c.start, c.dynamic);
        EXPECT_FLOAT_EQ(text->limit, 300.0f);
        std::vector<int> sizes;
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            player.Step();
            sizes.push_back(text->fontSize);
        }
        EXPECT_EQ(sizes, c.sizes) << c.start;
    }
}

TEST_F(TextFittingTest, BestFitShrinksNoFurtherThanTheMinimumAndGrowsAgainOnlyAfterANewText) {
    TextBestFitEx* text = BestFit(52);
    text->resizeTextMinSize = 50;
    text->limit = 200.0f;  // fits up to size 40
    player.StepFrames(5);
    EXPECT_EQ(text->fontSize, 50);
    text->limit = 300.0f;
    text->fontSize = 58;
    player.StepFrames(4);
    EXPECT_EQ(text->fontSize, 60);
    EXPECT_FALSE(text->canUpFontSize);
    text->fontSize = 55;
    player.StepFrames(2);
    EXPECT_EQ(text->fontSize, 55) << "no growth until the text is set again";
    text->set_text("abcdefghij!");
    EXPECT_TRUE(text->canUpFontSize);
}

TEST_F(TextFittingTest, AdjustSizeScalesATooWideTextDownAndIgnoresChangesBelowOne) {
    auto* go = engine::GameObject::Create("label");
    go->AddComponent<engine::RectTransform>();
    auto* text = go->AddComponent<engine::Text>();
    text->set_font(HalfEm());
    text->fontSize = 40;
    text->set_text("abcdefghij");  // 200 wide
    go->transform()->set_localScale({2.0f, 3.0f, 4.0f});
    auto* adjust = go->AddComponent<UITextAdjustSize>();
    adjust->maxWidth = 100.0f;
    player.Step();
    EXPECT_FLOAT_EQ(adjust->ratio, 0.5f);
    EXPECT_EQ(go->transform()->localScale(), engine::Vector3(1.0f, 1.5f, 1.0f));

    adjust->maxWidth = 400.0f;  // nothing is looked at again until the width changes by 1
    text->fontSize = 41;        // 210 wide (20.5 rounds to 21 per character)
    player.Step();
    EXPECT_EQ(go->transform()->localScale(), engine::Vector3(2.0f, 3.0f, 4.0f));
}

TEST_F(TextFittingTest, AdjustSizeWithoutATextDisablesItselfWithThePath) {
    testsupport::QuietLog quiet;
    engine::LogCapture log;
    auto* root = engine::GameObject::Create("Canvas");
    auto* go = engine::GameObject::Create("price");
    go->transform()->SetParent(root->transform(), false);
    auto* adjust = go->AddComponent<UITextAdjustSize>();
    ASSERT_NE(adjust, nullptr);
    EXPECT_FALSE(adjust->enabled());
    EXPECT_TRUE(log.Contains("m_text is null! Path : Canvas/price"));
}

TEST_F(TextFittingTest, RollCountsToTheTargetInHalfASecondAndWrapsAtThe64BitLimits) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    struct Case {
        std::int64_t cur, target;
        float timeScale;
        std::vector<std::string> texts;  // after each frame of 0.1 s
        bool running;                    // still counting after them
    };
    const Case cases[] = {
        {0, 100, 1.0f, {"20", "40", "60", "80", "100", "100"}, false},
        {100, 0, 1.0f, {"80", "60", "40", "20", "0", "0"}, false},
        {5, 5, 1.0f, {"5", "5", "5"}, true},
        // Reaching the largest value is not passing it: the next step wraps, as 64-bit arithmetic does.
        {kMax - 40,
         kMax,
         1.0f,
         {std::to_string(kMax - 32), std::to_string(kMax - 24), std::to_string(kMax - 16),
          std::to_string(kMax - 8), std::to_string(kMax), std::to_string(kMin + 7)},
         true},
        // The distance itself wraps: from the smallest to the largest is -1; after five
        // frames of -0.2 the count passes -1 and floors to -2.
        {kMin,
         kMax,
         1.0f,
         {std::to_string(kMin), std::to_string(kMin), std::to_string(kMin), std::to_string(kMin),
          std::to_string(kMin), std::to_string(kMax - 1)},
         true},
        // A step past the 64-bit range saturates instead of being undefined.
        {0, kMax, 10.0f, {std::to_string(kMax)}, true},
    };
    for (const Case& c : cases) {
        auto* go = engine::GameObject::Create("roll");
        auto* roll = go->AddComponent<TextRoll>();
        engine::Time::set_timeScale(c.timeScale);
        roll->ChangeText(c.cur, c.target);
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            player.Step(0.1);
            texts.push_back(roll->text());
        }
        engine::Time::set_timeScale(1.0f);
        EXPECT_EQ(texts, c.texts) << c.cur << " -> " << c.target;
        EXPECT_EQ(roll->m_IsBegin, c.running) << c.cur << " -> " << c.target;
        engine::Object::DestroyImmediate(go);
    }
}

}  // namespace
