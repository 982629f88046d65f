/*
 * This test checks that pointer and text components receive their fields when an object is built
 * from a JSON template in a bundle. Each case supplies a fragment of component JSON and a check;
 * FromBundle wraps the fragment in a small fixed tree, instantiates it and returns the object
 * under test. Several checks expect a value different from the template's, because the component
 * overwrites or limits it on waking. An exception in a check fails that case and lets the rest
 * run, and error lines logged along the way fail the test at the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "support/QuietLog.h"
#include "support/SteppedPlayer.h"
#include "support/UiBundleSupport.h"
#include "ui/UiComponents.h"
#include "ui/pointer/ButtonAlphaHitHandler.h"
#include "ui/pointer/ButtonEffect.h"
#include "ui/pointer/ButtonHover.h"
#include "ui/pointer/ButtonLongPress.h"
#include "ui/pointer/ButtonScale.h"
#include "ui/pointer/ClickEffect.h"
#include "ui/pointer/ImageRaycastFilter.h"
#include "ui/pointer/IrregularButton.h"
#include "ui/pointer/PointerComponents.h"
#include "ui/pointer/UIAdaptation.h"
#include "ui/pointer/UIEventDeliverer_PointerClick.h"
#include "ui/pointer/UIEventDeliverer_PointerDown.h"
#include "ui/pointer/UIEventDeliverer_PointerUp.h"
#include "ui/text/LinkImageText.h"
#include "ui/text/RichTextLabel_Custom.h"
#include "ui/text/TextBestFitEx.h"
#include "ui/text/TextComponents.h"
#include "ui/text/TextRoll.h"
#include "ui/text/TextSpacing.h"
#include "ui/text/UITextAdjustSize.h"
#include "ui/text/effects/CircleOutline.h"
#include "ui/text/effects/Gradient.h"
#include "ui/text/effects/ModifiedShadow.h"
#include "ui/text/effects/Outline8.h"
#include "ui/text/effects/TextVerticalGradientThreeColor.h"
#include "ui/text/effects/TextVerticalGradientTwoColor.h"
#include "ui/text/effects/ostrel/Gradient.h"
#include "ui/text/effects/ostrel/UICircle.h"
#include "ui/text/senmor/TextSpacing.h"

namespace {

// The object "it" of a template built into a bundle and instantiated from it:
// {"name": "it", "id": 9, "components": [<components>]} beside the objects "other"
// (id 2: a rectangle, an image and a button) and "cam" (id 3: a camera).
engine::GameObject* FromBundle(const std::string& components) {
    // The fragment is pasted between the square brackets as it is, so it must be a comma-separated
    // list of component objects without brackets of its own. The root's width of 400 matters too:
    // a text component below takes its limit from the parent.
    const std::string tree =
        R"({"name": "root", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [400, 100]}}],
        "children": [
          {"name": "other", "id": 2, "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
          {"name": "cam", "id": 3, "components": [{"type": "Camera"}]},
          {"name": "it", "id": 9, "components": [)" +
        components + "]}]}";
    engine::GameObject* root = testsupport::InstantiateFromBundle(tree);
    // A failed instantiation is passed on as null for the caller to check. Otherwise "it" is a
    // direct child of the root by construction, so the result of Find is used without a check.
    return root != nullptr ? root->transform()->Find("it")->gameObject() : nullptr;
}

// Returns a reference and throws when the object is null or lacks the component, so callers can
// read fields directly. The loop at the end of the test turns the exception into a failure of that
// one case, instead of a crash on a null pointer.
template <class T>
T& Get(engine::GameObject* go) {
    T* c = go != nullptr ? go->GetComponent<T>() : nullptr;
    if (c == nullptr) throw std::runtime_error("the component is missing");
    return *c;
}

// The player is never stepped here, so the checks see the state straight after instantiation:
// fields filled in, and the effects of waking and enabling applied, but no frame run.
TEST(UiTemplates, EveryPointerAndTextComponentTakesItsFieldsFromABundledTemplate) {
    testsupport::SteppedPlayer player;
    testsupport::QuietLog quiet;
    engine::LogCapture log;
    struct Case {
        const char* components;
        // Runs on the object named "it" of a freshly built tree.
        std::function<void(engine::GameObject*)> check;
    };
    // Finds the sibling with id 2, the target of most references, by going through the common
    // parent.
    const auto other = [](engine::GameObject* it) {
        return it->transform()->parent()->Find("other")->gameObject();
    };
    const Case cases[] = {
        // The handler takes its own object's button when it wakes, whatever the template said.
        {R"({"type": "Button"}, {"type": "ButtonAlphaHitHandler", "fields": {"_button": {"ref": 2}, "_minimumThreshold": 0.4}})",
         [&](auto* it) {
             auto* c = &Get<ButtonAlphaHitHandler>(it);
             ASSERT_NE(c, nullptr);
             // The template points at the button of "other", yet the object's own button is
             // expected, so the assignment made on waking comes after the fields are filled in and
             // wins.
             EXPECT_EQ(c->_button.Get(), &Get<engine::Button>(it));
             EXPECT_FLOAT_EQ(c->_minimumThreshold, 0.4f);
         }},
        {R"({"type": "ButtonEffect", "fields": {"isChangeScale": false, "Image": {"ref": 2}, "num": 1.5}})",
         [&](auto* it) {
             auto* c = &Get<ButtonEffect>(it);
             ASSERT_NE(c, nullptr);
             EXPECT_FALSE(c->isChangeScale);
             // A reference names an object by id, and the field's type decides what is stored. Id
             // 2 gives the object itself here, its transform in ButtonHover and its RectTransform
             // in ButtonLongPress.
             EXPECT_EQ(c->Image.Get(), other(it));
             EXPECT_FLOAT_EQ(c->num, 1.5f);
         }},
        {R"({"type": "ButtonHover", "fields": {"image": {"ref": 2}}})",
         [&](auto* it) { EXPECT_EQ(Get<ButtonHover>(it).image.Get(), other(it)->transform()); }},
        {R"({"type": "ButtonLongPress", "fields": {"holdTime": 1.5, "isRepeat": true, "repeatRate": 0.3, "rt": {"ref": 2}}})",
         [&](auto* it) {
             auto* c = &Get<DravikGame::ButtonLongPress>(it);
             ASSERT_NE(c, nullptr);
             EXPECT_FLOAT_EQ(c->holdTime, 1.5f);
             EXPECT_TRUE(c->isRepeat);
             EXPECT_FLOAT_EQ(c->repeatRate, 0.3f);
             EXPECT_EQ(c->rt.Get(), &Get<engine::RectTransform>(other(it)));
         }},
        {R"({"type": "ButtonScale", "fields": {"fadeScale": [[0, 1], [1, 1.2, 0, 0]], "fadeDuration": 0.25,
              "autoEnableRun": true, "autoDisableReset": true}})",
         [&](auto* it) {
             auto* c = &Get<ButtonScale>(it);
             ASSERT_NE(c, nullptr);
             // The second key of the curve is at time 1 with value 1.2. Keys may be written with
             // two numbers or with four, and this curve uses both forms.
             EXPECT_FLOAT_EQ(c->fadeScale.Evaluate(1.0f), 1.2f);
             EXPECT_FLOAT_EQ(c->fadeDuration, 0.25f);
             // This works only if autoEnableRun was filled in before the component was enabled;
             // fields set afterwards would leave it idle.
             EXPECT_TRUE(c->running) << "enabled with autoEnableRun";
             EXPECT_TRUE(c->autoDisableReset);
         }},
        {R"({"type": "ImageRaycastFilter", "fields": {"reversed": true, "image": {"ref": 2}}})",
         [&](auto* it) { EXPECT_TRUE(Get<ImageRaycastFilter>(it).reversed); }},
        {R"({"type": "Text"}, {"type": "IrregularButton", "fields": {"text": {"ref": 9}, "count": 7}})",
         [&](auto* it) {
             // The template's 7 is expected to be gone, which shows again that waking follows the
             // filling in of fields.
             EXPECT_EQ(Get<IrregularButton>(it).count, 0) << "reset when it wakes";
             // Id 9 is the object being built, so a template can refer to components on its own
             // object.
             EXPECT_EQ(Get<IrregularButton>(it).text.Get(), &Get<engine::Text>(it));
         }},
        {R"({"type": "RectTransform"}, {"type": "UIAdaptation", "fields": {"Design_Width": 1000, "Design_Height": 500}})",
         [&](auto* it) {
             auto* c = &Get<UIAdaptation>(it);
             ASSERT_NE(c, nullptr);
             EXPECT_EQ(c->Design_Width, 1000);
             EXPECT_EQ(c->Design_Height, 500);
             // Not mentioned in the template; the component finds the rectangle on its own object.
             EXPECT_EQ(c->rectTransform.Get(), &Get<engine::RectTransform>(it));
         }},
        {R"({"type": "UIEventDeliverer_PointerClick", "fields": {"eventHandlers": [{"ref": 2}, {"ref": 3}]}},
            {"type": "UIEventDeliverer_PointerDown", "fields": {"eventHandlers": [{"ref": 3}]}},
            {"type": "UIEventDeliverer_PointerUp", "fields": {"eventHandlers": []}})",
         [&](auto* it) {
             // Stops this check if the list has the wrong length, since the next line indexes into
             // it. The three deliverers have two, one and no handlers, so lists of different
             // lengths, including an empty one, are read.
             ASSERT_EQ(Get<UIEventDeliverer_PointerClick>(it).eventHandlers.size(), 2u);
             EXPECT_EQ(Get<UIEventDeliverer_PointerClick>(it).eventHandlers[0].Get(), other(it));
             EXPECT_EQ(Get<UIEventDeliverer_PointerDown>(it).eventHandlers.size(), 1u);
             EXPECT_TRUE(Get<UIEventDeliverer_PointerUp>(it).eventHandlers.empty());
         }},
        {R"({"type": "ClickEffect", "fields": {"mEffectCam": {"ref": 3}, "mClickEffectIndex": 2}})",
         [&](auto* it) {
             auto* c = &Get<DravikGame::ClickEffect>(it);
             ASSERT_NE(c, nullptr);
             // Id 3 is the object that carries the Camera, so the reference has to resolve to that
             // component.
             EXPECT_NE(c->mEffectCam.Get(), nullptr);
             EXPECT_EQ(c->mClickEffectIndex, 2);
         }},
        {R"({"type": "TextBestFitEx", "fields": {"text": "abc", "limit": 120, "resizeTextForBestFit": true,
              "resizeTextMinSize": 8, "resizeTextMaxSize": 30}})",
         [&](auto* it) {
             auto* c = &Get<TextBestFitEx>(it);
             ASSERT_NE(c, nullptr);
             EXPECT_EQ(c->text(), "abc");
             // The template asks for 120, but waking replaces it with the width of the root, 400.
             EXPECT_FLOAT_EQ(c->limit, 400.0f) << "the parent's width, taken when it wakes";
             EXPECT_TRUE(c->resizeTextForBestFit);
             EXPECT_EQ(c->resizeTextMaxSize, 30);
             // No fitter is listed in the template, so the component has to provide one itself.
             EXPECT_NE(c->contentSizeFitter.Get(), nullptr);
         }},
        {R"({"type": "Text"}, {"type": "UITextAdjustSize", "fields": {"maxWidth": 150}})",
         [&](auto* it) { EXPECT_FLOAT_EQ(Get<UITextAdjustSize>(it).maxWidth, 150.0f); }},
        {R"({"type": "TextRoll", "fields": {"text": "0", "fontSize": 22}})",
         [&](auto* it) { EXPECT_EQ(Get<TextRoll>(it).fontSize, 22); }},
        {R"({"type": "Text"}, {"type": "TextSpacing", "fields": {"_textSpacing": 3}},
            {"type": "senmor.TextSpacing", "fields": {"_textSpacing": 4}})",
         [&](auto* it) {
             // Two classes share this name in different namespaces. The plain type name selects
             // the global one and the prefix "senmor." the other, and the different values 3 and 4
             // show that neither received the other's field.
             EXPECT_FLOAT_EQ(Get<TextSpacing>(it)._textSpacing, 3.0f);
             EXPECT_FLOAT_EQ(Get<senmor::TextSpacing>(it)._textSpacing, 4.0f);
         }},
        {R"({"type": "RichTextLabel_Custom", "fields": {"m_IsRichText": true, "m_RichText": "<b>x</b>"}})",
         [&](auto* it) {
             EXPECT_TRUE(Get<RichTextLabel_Custom>(it).m_IsRichText);
             EXPECT_EQ(Get<RichTextLabel_Custom>(it).m_RichText, "<b>x</b>");
         }},
        {R"({"type": "LinkImageText", "fields": {"text": "<a href=shop>now</a>", "fontSize": 18}})",
         [&](auto* it) {
             auto* c = &Get<DravikGame::LinkImageText>(it);
             ASSERT_NE(c, nullptr);
             // The text field goes through the link parser: the anchor tag is taken out and its
             // label "now" is wrapped in a colour tag, so the output differs from the template's
             // text.
             EXPECT_EQ(c->outputText(), "<color=blue>now</color>");
         }},
        {R"({"type": "Text"}, {"type": "Gradient", "fields": {"OneColor": [1, 0, 0, 1], "TwoColor": [0, 0, 1, 1],
              "m_Whole": 1, "m_GradientType": 5, "m_Everyword": 12}})",
         [&](auto* it) {
             auto* c = &Get<Gradient>(it);
             ASSERT_NE(c, nullptr);
             // Template colours are fractions from 0 to 1, while this field stores bytes, so [1,
             // 0, 0, 1] becomes 255, 0, 0, 255.
             EXPECT_EQ(c->OneColor, (engine::Color32{255, 0, 0, 255}));
             EXPECT_EQ(c->m_Whole, Whole::Whole);
             // Enum fields are written as numbers: 5 selects RightSlope, as 1 selects Whole::Whole
             // above.
             EXPECT_EQ(c->m_GradientType, GradientType::RightSlope);
             EXPECT_EQ(c->m_Everyword, 12);
         }},
        {R"({"type": "Text"}, {"type": "Ostrel.Framework.Gradient", "fields": {"topColor": [0, 1, 0, 1], "bottomColor": [0, 0, 0, 0]}},
            {"type": "TextVerticalGradientTwoColor", "fields": {"colorTop": [0, 0, 1, 1], "colorBottom": [1, 1, 1, 1]}},
            {"type": "TextVerticalGradientThreeColor", "fields": {"colorCenter": [1, 1, 0, 1], "MultiplyTextColor": true}})",
         [&](auto* it) {
             // The dotted type name keeps this gradient apart from the global Gradient of the
             // previous case. Its colour is stored in bytes as well, whereas the two-colour
             // gradient below compares with an engine::Color.
             EXPECT_EQ(Get<Ostrel::Framework::Gradient>(it).topColor, (engine::Color32{0, 255, 0, 255}));
             EXPECT_EQ(Get<TextVerticalGradientTwoColor>(it).colorTop, engine::Color::blue());
             // This class lives in a namespace, yet the template names it without a prefix, so a
             // type name in a template need not spell out the C++ scope.
             EXPECT_TRUE(Get<UI::Extension::TextVerticalGradientThreeColor>(it).MultiplyTextColor);
         }},
        {R"({"type": "Text"}, {"type": "Outline8", "fields": {"m_EffectColor": [1, 0, 0, 1], "m_EffectDistance": [2, -2]}},
            {"type": "CircleOutline", "fields": {"m_circleCount": 3, "m_firstSample": 1, "m_sampleIncrement": 0,
              "m_UseGraphicAlpha": false}},
            {"type": "ModifiedShadow", "fields": {"m_EffectDistance": [5, 5]}})",
         [&](auto* it) {
             EXPECT_EQ(Get<Outline8>(it).m_EffectDistance, engine::Vector2(2.0f, -2.0f));
             auto* circle = &Get<CircleOutline>(it);
             ASSERT_NE(circle, nullptr);
             EXPECT_EQ(circle->m_circleCount, 3);
             // The template gives 1 here and 0 for the increment, and they are raised to 2 and 1.
             // The circle count of 3 is kept as given, so values are adjusted only where they are
             // too low.
             EXPECT_EQ(circle->m_firstSample, 2);
             EXPECT_EQ(circle->m_sampleIncrement, 1);
             EXPECT_FALSE(circle->m_UseGraphicAlpha);
             // The plain shadow comes after its two subclasses.
             EXPECT_EQ(it->template GetComponents<ModifiedShadow>().back()->m_EffectDistance,
                       engine::Vector2(5.0f, 5.0f));
         }},
        {R"({"type": "UICircle", "fields": {"thickness": 3, "_segments": 12, "color": [1, 0, 0, 1]}})",
         [&](auto* it) {
             auto* c = &Get<Ostrel::Framework::UICircle>(it);
             ASSERT_NE(c, nullptr);
             // Set in the template under the name _segments and read back through the accessor.
             EXPECT_EQ(c->segments(), 12);
             EXPECT_FLOAT_EQ(c->thickness, 3.0f);
         }},
    };
    for (const Case& c : cases) {
        // A new tree is built for each case, so components of one case cannot meet those of
        // another on the same object.
        engine::GameObject* it = FromBundle(c.components);
        // A tree that cannot be built ends the whole test here, whereas an ASSERT inside a check
        // leaves just that lambda.
        ASSERT_NE(it, nullptr) << c.components;
        // Adds the case's JSON to failures reported from inside the check, whose own messages do
        // not say which case was running.
        SCOPED_TRACE(c.components);
        try {
            c.check(it);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
    // The capture has been open since before the first case, so an error logged while building or
    // checking a tree fails the test even when the fields compared came out right.
    for (const auto& line : log.Lines(engine::LogLevel::Error)) ADD_FAILURE() << line;
}

}  // namespace
