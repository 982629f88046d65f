/*
 * Copies game object trees and checks the result: structure, component values, references,
 * placement and the returned pointer. Values travel through copy functions registered for an exact
 * class, and the copy context turns a reference into the copied tree into its counterpart while
 * leaving outside references alone. The registry is shared and filled once for the suite; the
 * scene is reset after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ComponentCopies.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopier.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "support/QuietLog.h"
#include "support/SteppedPlayer.h"

namespace {

using engine::GameObject;
using engine::Instantiate;
using engine::Vector3;

// A behaviour with references into and out of its tree, and a value Awake reads.
class Linker : public engine::Behaviour {
public:
    engine::Ref<GameObject> target;
    engine::Ref<engine::Image> picture;
    int speed = 0;
    // The -1 matches no speed used here, so the field tells apart three cases: Awake never ran
    // (-1), ran before the values were copied (0), or ran after (the copied speed).
    int speedAtAwake = -1;
    void Awake() override { speedAtAwake = speed; }
};
// Registered by class: a subclass needs an entry of its own.
class LinkerChild : public Linker {};
// No copy at all.
class Uncopied : public engine::Behaviour {};

class InstantiateTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // speedAtAwake is deliberately not carried over: in a copy its value can then come only
        // from that copy's own Awake.
        engine::ComponentCopies::Instance().Register<Linker>(
            [](const Linker& from, Linker& to, const engine::CopyContext& ctx) {
                // Map needs the whole tree to be known, since a reference may point at an object
                // anywhere in it. Assigning from.target directly would leave the copy pointing
                // into the original.
                to.target = ctx.Map(from.target);
                to.picture = ctx.Map(from.picture);
                to.speed = from.speed;
            });
    }
    // gtest calls TearDown before the fixture's members are destroyed, so the player still exists
    // while the scene is reset.
    void TearDown() override { engine::SceneManager::Reset(); }

    static GameObject* Child(GameObject* parent, const std::string& name) {
        GameObject* go = GameObject::Create(name);
        // With false the child keeps its local placement under the new parent, so positions set in
        // a test are plain local values.
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }

    testsupport::SteppedPlayer player;
};

TEST_F(InstantiateTest, CopiesTheTreeAndMapsReferencesInsideItKeepingThoseOutside) {
    GameObject* outside = GameObject::Create("Outside");
    auto* outsideImage = outside->AddComponent<engine::Image>();
    GameObject* panel = GameObject::Create("Panel");
    auto* rect = panel->AddComponent<engine::RectTransform>();
    rect->set_sizeDelta({200, 80});
    rect->set_anchoredPosition({5, 6});
    panel->set_layer(5);
    GameObject* icon = Child(panel, "Icon");
    auto* image = icon->AddComponent<engine::Image>();
    image->set_fillAmount(0.25f);
    image->set_color({1, 0, 0, 0.5f});
    GameObject* label = Child(panel, "Label");
    label->AddComponent<engine::Text>()->set_text("X3");
    // Switched off on the child itself, so the copy must carry each object's own active flag and
    // not just the root's.
    label->SetActive(false);
    auto* button = panel->AddComponent<engine::Button>();
    button->set_targetGraphic(image);
    button->set_interactable(false);
    int clicks = 0;
    button->onClick().AddListener([&clicks] { ++clicks; });
    auto* linker = panel->AddComponent<Linker>();
    // The label lies inside the copied tree and the image outside it, so one component exercises
    // both outcomes of the mapping.
    linker->target = label;
    linker->picture = outsideImage;
    linker->speed = 7;
    // Disabled before copying. The copy must stay disabled, yet its Awake is still expected to
    // run, as the speedAtAwake check shows.
    linker->set_enabled(false);
    // A toggle in a group of the same tree.
    GameObject* tabs = Child(panel, "Tabs");
    auto* group = tabs->AddComponent<engine::ToggleGroup>();
    auto* toggle = Child(tabs, "Tab")->AddComponent<engine::Toggle>();
    toggle->set_group(group);
    toggle->SetIsOnWithoutNotify(false);

    GameObject* copy = Instantiate(panel);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Panel(Clone)");
    EXPECT_EQ(copy->layer(), 5);
    // Icon, Label and Tabs, in the order they were attached; the GetChild indices below depend on
    // that order being kept.
    ASSERT_EQ(copy->transform()->childCount(), 3);
    EXPECT_EQ(copy->transform()->GetChild(0)->name(), "Icon");
    EXPECT_EQ(copy->transform()->GetChild(1)->name(), "Label");
    // The copy must have the same kind of transform as the original, not a plain Transform, or
    // size and anchored position would have nowhere to go.
    auto* copyRect = dynamic_cast<engine::RectTransform*>(copy->transform());
    ASSERT_NE(copyRect, nullptr);
    EXPECT_EQ(copyRect->sizeDelta(), (engine::Vector2{200, 80}));
    EXPECT_EQ(copyRect->anchoredPosition(), (engine::Vector2{5, 6}));

    GameObject* copyIcon = copy->transform()->GetChild(0)->gameObject();
    GameObject* copyLabel = copy->transform()->GetChild(1)->gameObject();
    auto* copyImage = copyIcon->GetComponent<engine::Image>();
    ASSERT_NE(copyImage, nullptr);
    EXPECT_NE(copyImage, image);
    EXPECT_FLOAT_EQ(copyImage->fillAmount(), 0.25f);
    // Alpha is the fourth number of the colour set on the original.
    EXPECT_FLOAT_EQ(copyImage->alpha(), 0.5f);
    auto* copyText = copyLabel->GetComponent<engine::Text>();
    ASSERT_NE(copyText, nullptr);
    EXPECT_EQ(copyText->text(), "X3");
    EXPECT_FALSE(copyLabel->activeSelf());
    EXPECT_TRUE(copy->activeSelf());

    auto* copyButton = copy->GetComponent<engine::Button>();
    ASSERT_NE(copyButton, nullptr);
    EXPECT_EQ(copyButton->targetGraphic(), copyImage);  // inside: the copy
    EXPECT_FALSE(copyButton->interactable());
    copyButton->onClick().Invoke();
    EXPECT_EQ(clicks, 0);  // runtime listeners stay with the original

    auto* copyLinker = copy->GetComponent<Linker>();
    ASSERT_NE(copyLinker, nullptr);
    EXPECT_EQ(copyLinker->target.Get(), copyLabel);
    EXPECT_EQ(copyLinker->picture.Get(), outsideImage);  // outside: kept
    EXPECT_FALSE(copyLinker->enabled());
    EXPECT_EQ(copyLinker->speedAtAwake, 7);  // fields are set before the copy wakes

    GameObject* copyTabs = copy->transform()->GetChild(2)->gameObject();
    auto* copyToggle = copyTabs->transform()->GetChild(0)->gameObject()->GetComponent<engine::Toggle>();
    ASSERT_NE(copyToggle, nullptr);
    // The toggle and its group sit on different objects of the tree, so the mapping has to reach
    // across the tree and not just within one object.
    EXPECT_EQ(copyToggle->group(), copyTabs->GetComponent<engine::ToggleGroup>());
    EXPECT_FALSE(copyToggle->isOn());

    // The original is untouched.
    EXPECT_EQ(button->targetGraphic(), image);
    EXPECT_EQ(linker->target.Get(), label);
    EXPECT_EQ(panel->transform()->childCount(), 3);
}

TEST_F(InstantiateTest, AComponentWithoutACopyIsAnErrorLineAndLeftOut) {
    testsupport::QuietLog quiet;
    engine::LogCapture log;
    GameObject* original = GameObject::Create("Cell");
    original->AddComponent<Uncopied>();
    // Derives from Linker but has no entry of its own. Falling back to the base class entry would
    // quietly lose whatever the subclass adds, so it has to be reported instead.
    original->AddComponent<LinkerChild>();
    original->AddComponent<Linker>()->speed = 3;

    GameObject* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<Uncopied>(), nullptr);
    EXPECT_EQ(copy->GetComponent<LinkerChild>(), nullptr);
    ASSERT_NE(copy->GetComponent<Linker>(), nullptr);
    // The skipped LinkerChild is a Linker too, but its speed is 0; finding 3 shows that the right
    // component was copied.
    EXPECT_EQ(copy->GetComponent<Linker>()->speed, 3);
    const auto errors = log.Lines(engine::LogLevel::Error);
    // One line for each component left out, in the order they were added. A missing copy does not
    // stop the rest of the object from being copied.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Uncopied on 'Cell' has no copy"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("LinkerChild on 'Cell' has no copy"), std::string::npos) << errors[1];

    // Asking for the copy of a component that has none gives null.
    EXPECT_EQ(Instantiate(original->GetComponent<Uncopied>()), nullptr);
}

TEST_F(InstantiateTest, PlacesTheCopyByParentAndWorldPositionStays) {
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->set_localPosition({100, 0, 0});
    holder->transform()->set_localScale({2, 2, 2});
    GameObject* original = Child(holder, "Item");
    original->transform()->set_localPosition({10, 20, 0});
    GameObject* target = GameObject::Create("Target");
    target->transform()->set_localPosition({0, 50, 0});

    // Target has no scale or rotation and only shifts y by 50. Keeping local (10, 20) therefore
    // gives world (10, 70), and keeping world (120, 40) gives local y = 40 - 50 = -10. The case
    // without a parent passes false and still expects the world placement, so the flag has no say
    // there.
    struct Case {
        const char* name;
        bool withParent;
        bool worldPositionStays;
        Vector3 local;
        Vector3 world;
    };
    const Case cases[] = {
        // Original world: (100 + 2*10, 2*20) = (120, 40), scale 2.
        {"no parent: the original's world placement", false, false, {120, 40, 0}, {120, 40, 0}},
        {"parent, local placement kept", true, false, {10, 20, 0}, {10, 70, 0}},
        {"parent, world placement kept", true, true, {120, -10, 0}, {120, 40, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* copy =
            Instantiate(original, c.withParent ? target->transform() : nullptr, c.worldPositionStays);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->transform()->parent(), c.withParent ? target->transform() : nullptr);
        EXPECT_EQ(copy->transform()->localPosition(), c.local);
        EXPECT_EQ(copy->transform()->position(), c.world);
        // Item has scale 1 under a holder of scale 2, so its world scale is 2. That is lost only
        // when the local placement is kept under the unscaled target; in the other two cases the
        // copy must take 2 as its own local scale.
        const float scale = c.withParent && !c.worldPositionStays ? 1.0f : 2.0f;
        EXPECT_EQ(copy->transform()->lossyScale(), (Vector3{scale, scale, scale}));
    }
    // Copies go last among the parent's children, after the original stays where it was.
    EXPECT_EQ(holder->transform()->childCount(), 1);
    EXPECT_EQ(target->transform()->childCount(), 2);
}

TEST_F(InstantiateTest, AComponentOriginalGivesTheCopysComponent) {
    GameObject* original = GameObject::Create("Grid");
    original->AddComponent<engine::Image>();
    // Two components of the same class: returning the first match on the copy would be wrong. The
    // fill amount marks the second one.
    auto* second = original->AddComponent<engine::Image>();
    second->set_fillAmount(0.5f);
    GameObject* parent = GameObject::Create("Layer");

    // The whole object is copied even though one component was passed; the result is the component
    // at the same place on the new object.
    engine::Image* copy = Instantiate(second, parent->transform(), false);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, second);
    EXPECT_EQ(copy->gameObject()->transform()->parent(), parent->transform());
    EXPECT_FLOAT_EQ(copy->fillAmount(), 0.5f);
    EXPECT_EQ(copy->gameObject()->GetComponents<engine::Image>()[1], copy);
    // A bare nullptr would not say which kind of original is meant, hence the cast. A null
    // original gives null.
    EXPECT_EQ(Instantiate(static_cast<GameObject*>(nullptr)), nullptr);
}

}  // namespace
