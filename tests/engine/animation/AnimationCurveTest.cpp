/*
 * Checks curve evaluation between and outside keys, the upkeep of the key list, and reading a
 * curve from JSON. Expected values are worked out by hand from the cubic Hermite formula.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationCurve.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(AnimationCurve, HermiteBetweenKeysAndHeldOutside) {
    // A hump of flat keys, a straight line whose tangents match its slope, a
    // segment with a steep leaving tangent, and a step.
    const AnimationCurve hump{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
    // A key is written as time, value, arriving tangent and leaving tangent; keys given without
    // tangents are flat.
    const AnimationCurve line{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    const AnimationCurve steep{{0.0f, 0.0f, 0.0f, 2.0f}, {2.0f, 0.0f, 0.0f, 0.0f}};
    const AnimationCurve step{{0.0f, 3.0f, 0.0f, kInf}, {1.0f, 5.0f}};
    struct Case {
        const AnimationCurve* curve;
        float time;
        float value;
    };
    // With u as the fraction of the segment, flat keys give 3u² - 2u³: hump at 0.125 has u = 0.25,
    // so 0.1875 - 0.03125 = 0.15625. For steep at 1, u = 0.5 weights the leaving tangent by 0.125,
    // times slope 2 and span 2, giving 0.5.
    const Case cases[] = {
        {&hump, 0.25f, 0.5f}, {&hump, 0.5f, 1.0f},   {&hump, 0.125f, 0.15625f}, {&hump, 0.75f, 0.5f},
        {&hump, -1.0f, 0.0f}, {&hump, 7.0f, 0.0f},   {&hump, kNaN, 0.0f},       {&line, 0.3f, 0.3f},
        {&line, 0.9f, 0.9f},  {&line, 2.0f, 1.0f},   {&line, -kInf, 0.0f},      {&steep, 1.0f, 0.5f},
        {&step, 0.0f, 3.0f},  {&step, 0.999f, 3.0f}, {&step, 1.0f, 5.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.curve->Evaluate(c.time), c.value) << "t=" << c.time;

    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_EQ(AnimationCurve({{2.0f, 7.0f}}).Evaluate(-3.0f), 7.0f);
}

TEST(AnimationCurve, KeysStayInTimeOrderAndOneKeyPerTime) {
    // Of two keys at the same time the first one given wins, so 10 stays and 99 is dropped.
    AnimationCurve curve{{1.0f, 10.0f}, {0.0f, 0.0f}, {1.0f, 99.0f}};
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve.keys()[1], Keyframe(1.0f, 10.0f));
    // AddKey returns the index where the key landed, or -1 when it refuses a taken time or NaN.
    EXPECT_EQ(curve.AddKey(0.5f, 4.0f), 1);
    EXPECT_EQ(curve.AddKey(0.5f, 8.0f), -1);
    EXPECT_EQ(curve.AddKey(kNaN, 8.0f), -1);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 4.0f);
    curve.RemoveKey(1);
    EXPECT_EQ(curve.length(), 2);
    // Two keys are left, so index 2 is the first one past the end.
    EXPECT_THROW(curve.RemoveKey(2), std::out_of_range);
    EXPECT_THROW(curve.RemoveKey(-1), std::out_of_range);
}

TEST(AnimationCurve, TemplateForm) {
    const auto curve = AnimationCurve::FromJson(nlohmann::json::parse("[[0, 1], [1, 2, 0.5, -0.5]]"));
    EXPECT_EQ(curve, AnimationCurve({{0.0f, 1.0f}, {1.0f, 2.0f, 0.5f, -0.5f}}));
    EXPECT_EQ(AnimationCurve::FromJson(nlohmann::json::array()).length(), 0);
    // A JSON null means no curve here, whereas FromJson throws on it.
    EXPECT_EQ(AnimationCurve::SharedFromJson(nullptr), nullptr);
    EXPECT_EQ(*AnimationCurve::SharedFromJson(nlohmann::json::parse("[[2, 3]]")),
              AnimationCurve({{2.0f, 3.0f}}));
    // A key takes two numbers or four, so one with a single tangent is refused too.
    for (const char* bad : {"{}", "[[0]]", "[[0, 1, 2]]", "[[0, \"1\"]]", "[3]", "null"})
        EXPECT_THROW(AnimationCurve::FromJson(nlohmann::json::parse(bad)), std::invalid_argument) << bad;
}

}  // namespace
