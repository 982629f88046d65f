/*
 * Parses JSON templates, instantiates them and reads the component fields back through the public
 * interface. One large template covers camera, canvas, scaler, slider, image, text and button,
 * with numeric ids linking objects and components inside it. A second, small template holds values
 * of the wrong form and shows that they cost only their own field. Both tests create the stepped
 * player before they touch a template.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Debug.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/CanvasScaler.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "support/QuietLog.h"
#include "support/SteppedPlayer.h"

namespace {

using engine::GameObject;

// The component of type T on the object at the path below root, or null.
template <class T>
T* At(GameObject* root, const char* path) {
    // The path is relative to root and does not include root's own name, as in "Canvas/Bar/Fill".
    // A missing object and a missing component both give null, so callers assert before they
    // dereference.
    engine::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// A UI root as the app's templates write one: references between objects and
// components of the same template resolve into the instance.
constexpr const char* kRoot = R"({
  "name": "Root",
  "components": [{"type": "RectTransform"}],
  "children": [
    {"name": "UICamera", "components": [{"type": "Transform"},
       {"type": "Camera", "id": 10, "fields": {"orthographic": true, "orthographicSize": 9.5,
                                              "backgroundColor": [0, 0, 0, 0]}}]},
    {"name": "Canvas", "components": [{"type": "RectTransform"},
       {"type": "Canvas", "fields": {"renderMode": 1, "worldCamera": {"ref": 10}, "sortingOrder": 3,
                                     "planeDistance": 50}},
       {"type": "CanvasScaler", "fields": {"screenMatchMode": 0, "referenceResolution": [1080, 1920],
                                           "matchWidthOrHeight": 1}}],
     "children": [
       {"name": "Bar", "components": [{"type": "RectTransform"},
          {"type": "Slider", "fields": {"minValue": 0, "maxValue": 2, "value": 0.5, "direction": 2,
                                        "fillRect": {"ref": 20}, "targetGraphic": {"ref": 21}}}],
        "children": [{"name": "Fill", "id": 20, "components": [{"type": "RectTransform"},
                        {"type": "Image", "id": 21, "fields": {"type": 3, "fillAmount": 0.25,
                                                               "color": [1, 0, 0, 1]}}]}]},
       {"name": "Label", "components": [{"type": "RectTransform"},
          {"type": "Text", "fields": {"text": "Hello", "fontSize": 30, "alignment": 4, "raycastTarget": false}}]},
       {"name": "Ok", "id": 30, "components": [{"type": "RectTransform"}, {"type": "Image"},
          {"type": "Button", "fields": {"interactable": false, "targetGraphic": {"ref": 30}}}]}
     ]}
  ]
})";

TEST(UiFields, TemplatesSetTheCameraAndUiFieldsWithReferencesIntoTheInstance) {
    testsupport::SteppedPlayer player;
    std::string error;
    auto t = engine::GameObjectTemplate::Parse("Root", kRoot, &error);
    // Parse fills the error text on failure, and it is streamed here so that a mistake in the JSON
    // shows up in the test output.
    ASSERT_TRUE(t) << error;
    GameObject* root = t->Instantiate();
    ASSERT_NE(root, nullptr);

    auto* camera = At<engine::Camera>(root, "UICamera");
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 9.5f);
    EXPECT_FLOAT_EQ(camera->backgroundColor.a, 0.0f);

    auto* canvas = At<engine::Canvas>(root, "Canvas");
    ASSERT_NE(canvas, nullptr);
    // Enum fields are written as numbers in the template: renderMode 1 reads back as
    // ScreenSpaceCamera.
    EXPECT_EQ(canvas->renderMode, engine::Canvas::RenderMode::ScreenSpaceCamera);
    // The reference 10 is the id of the Camera component itself. Comparing pointers proves that
    // the canvas got the camera of this instance and not some other object.
    EXPECT_EQ(canvas->worldCamera(), camera);
    EXPECT_EQ(canvas->sortingOrder, 3);
    auto* scaler = At<engine::CanvasScaler>(root, "Canvas");
    ASSERT_NE(scaler, nullptr);
    EXPECT_FLOAT_EQ(scaler->referenceResolution.y, 1920.0f);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 1.0f);

    auto* slider = At<engine::Slider>(root, "Canvas/Bar");
    auto* fill = At<engine::RectTransform>(root, "Canvas/Bar/Fill");
    auto* fillImage = At<engine::Image>(root, "Canvas/Bar/Fill");
    ASSERT_NE(slider, nullptr);
    ASSERT_NE(fill, nullptr);
    ASSERT_NE(fillImage, nullptr);
    EXPECT_FLOAT_EQ(slider->maxValue(), 2.0f);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    // The number 2 in the template stands for BottomToTop.
    EXPECT_EQ(slider->direction, engine::Slider::Direction::BottomToTop);
    // Id 20 belongs to the object Fill, while the slider wants a RectTransform, so the reference
    // is resolved to that component of the object.
    EXPECT_EQ(slider->fillRect(), fill);
    // Id 21 belongs to the Image component directly, so no search on its object is needed.
    EXPECT_EQ(slider->targetGraphic(), fillImage);
    EXPECT_EQ(fillImage->type, engine::Image::Type::Filled);

    auto* text = At<engine::Text>(root, "Canvas/Label");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Hello");
    EXPECT_EQ(text->fontSize, 30);
    // Alignment 4 is MiddleCenter; the wrong-form test below uses 12, which is not accepted.
    EXPECT_EQ(text->alignment, engine::TextAnchor::MiddleCenter);
    EXPECT_FALSE(text->raycastTarget);

    // An object reference stands for that object's component of the needed type.
    auto* button = At<engine::Button>(root, "Canvas/Ok");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->interactable());
    // Id 30 is the button's own object. It carries both an Image and a Button, and the graphic is
    // the one that fits the field.
    EXPECT_EQ(button->targetGraphic(), At<engine::Image>(root, "Canvas/Ok"));
}

TEST(UiFields, AValueOfTheWrongFormIsReportedAndTheRestIsStillSet) {
    testsupport::QuietLog quiet;
    testsupport::SteppedPlayer player;
    // The capture starts before both Parse and Instantiate, so a report from either step is
    // caught.
    engine::LogCapture log;
    std::string error;
    auto t =
        engine::GameObjectTemplate::Parse("Bad", R"({"name": "Bad", "components": [{"type": "RectTransform"},
        {"type": "Text", "fields": {"fontSize": "big", "alignment": 12, "text": "kept"}},
        {"type": "Slider", "fields": {"fillRect": {"ref": 99}}}]})",
                                          &error);
    // Wrong field values and an unknown reference do not make the parse fail; a usable template
    // still comes back.
    ASSERT_TRUE(t) << error;
    GameObject* go = t->Instantiate();
    ASSERT_NE(go, nullptr);
    auto* text = go->GetComponent<engine::Text>();
    auto* slider = go->GetComponent<engine::Slider>();
    ASSERT_NE(text, nullptr);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(text->text(), "kept");
    // The text "big" is no number and 12 is no accepted alignment, so both fields keep the values
    // of a fresh Text: 14 and UpperLeft. The valid "text" entry, which follows them in the same
    // block, is still applied.
    EXPECT_EQ(text->fontSize, 14);
    EXPECT_EQ(text->alignment, engine::TextAnchor::UpperLeft);
    // Nothing in the template has id 99, so the reference stays null.
    EXPECT_EQ(slider->fillRect(), nullptr);
    // Each report names the field concerned, which is what lets someone find the bad entry in a
    // template.
    EXPECT_TRUE(log.Contains("fontSize"));
    EXPECT_TRUE(log.Contains("alignment"));
    EXPECT_TRUE(log.Contains("fillRect"));
}

}  // namespace
