/*
 * Checks the wrappers around scene objects: GoReference, which fills fields from named
 * descendants, and Unit and UnitGo, which give a name, activity and transforms with or without an
 * object behind them. TitleView lists its fields through GoFields, and M_reflect wraps a root,
 * looks up each prefixed field by name and binds the object or its component. Missing children
 * show up in a recording log. Tests that build scene objects create a SteppedPlayer first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Text.h"
#include "framework/RecordingLogSink.h"
#include "framework/objects/GoReference.h"
#include "framework/objects/GoUtil.h"
#include "framework/objects/Unit.h"
#include "framework/objects/UnitGo.h"
#include "support/SteppedPlayer.h"

namespace {

using engine::GameObject;
using Ostrel::Framework::GoReference;
using Ostrel::Framework::Unit;
using Ostrel::Framework::UnitGo;

class TitleView : public GoReference {
public:
    engine::Ref<engine::Text> ui_Title;  // a component field
    engine::Ref<GameObject> ui_Panel;    // a scene-object field
    engine::Ref<GameObject> plain;       // no prefix: left alone

    const Fields& GoFields() const override {
        // Built once on the first call and shared by all instances. plain is listed too, so it is
        // the missing prefix that keeps it untouched, not a missing entry.
        static const Fields fields{GOREFERENCE_FIELD(TitleView, ui_Title),
                                   GOREFERENCE_FIELD(TitleView, ui_Panel),
                                   GOREFERENCE_FIELD(TitleView, plain)};
        return fields;
    }
};

GameObject* Child(GameObject* parent, const char* name) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

TEST(GoReference, FieldsReceiveTheNamedDescendantOrItsComponent) {
    testsupport::SteppedPlayer player;
    testsupport::RecordingLogSink log;
    GameObject* root = GameObject::Create("Shop");
    GameObject* panel = Child(root, "Panel");
    GameObject* early = Child(panel, "Title");
    auto* earlyText = early->AddComponent<engine::Text>();
    // Two descendants share the name "Title", and the one gathered last wins, so this one hides
    // Panel/Title.
    GameObject* later = Child(root, "Title");  // gathered after Panel/Title
    later->SetActive(false);                   // inactive ones count too
    auto* laterText = later->AddComponent<engine::Text>();
    GameObject* stray = Child(root, "plain");

    TitleView view;
    view.plain = stray;
    // The "ui_" prefix is dropped for the lookup: ui_Title looks for "Title" and takes its Text,
    // while ui_Panel takes the object itself.
    view.M_reflect(root);
    EXPECT_EQ(view.ui_Title.Get(), laterText);
    EXPECT_NE(view.ui_Title.Get(), earlyText);
    EXPECT_EQ(view.ui_Panel.Get(), panel);
    EXPECT_EQ(view.plain.Get(), stray);  // untouched
    EXPECT_EQ(view.Name(), "Shop");
    EXPECT_TRUE(log.errors().empty());

    // A child without the component leaves the field none, without an error line.
    engine::Object::DestroyImmediate(later);
    // With the later one gone, Panel/Title is the only match; removing its Text leaves a name that
    // is found but has no component to bind.
    engine::Object::DestroyImmediate(earlyText);
    view.M_reflect(root);
    EXPECT_EQ(view.ui_Title, nullptr);
    EXPECT_TRUE(log.errors().empty());
}

TEST(GoReference, AMissingChildIsLoggedAndTheFieldCleared) {
    testsupport::SteppedPlayer player;
    testsupport::RecordingLogSink log;
    GameObject* root = GameObject::Create("Shop");
    GameObject* panel = Child(root, "Panel");
    TitleView view;
    view.M_reflect(root);
    ASSERT_EQ(view.ui_Panel.Get(), panel);
    // The message gives the field name with its prefix, not the child name searched for. plain is
    // not reported.
    EXPECT_EQ(log.errors(),
              std::vector<std::string>{
                  "################GoReference ERROR#######:gameobject_name=Shop,child_name=ui_Title"});

    engine::Object::DestroyImmediate(panel);
    view.M_reflect(nullptr);  // nothing wrapped: every field reported, none bound
    EXPECT_EQ(view.ui_Panel, nullptr);
    // One error from the first pass plus one for each of the two prefixed fields.
    EXPECT_EQ(log.errors().size(), 3u);
    // With nothing wrapped the class name stands in for the object name; only the end of the
    // message is matched.
    EXPECT_NE(log.errors().back().find("TitleView,child_name=ui_Panel"), std::string::npos)
        << log.errors().back();
}

TEST(Unit, AnEmptyNameReportsTheDottedClassName) {
    EXPECT_EQ(Unit("hero").Name(), "hero");
    EXPECT_EQ(Unit("").Name(), "Ostrel.Framework.Unit");
    // The fallback follows the actual class, so the derived type reports its own name.
    EXPECT_EQ(UnitGo().Name(), "Ostrel.Framework.UnitGo");  // nothing wrapped: Unit's rule
    UnitGo unwrapped;
    // With no object to rename, the name is kept in the unit itself.
    unwrapped.set_Name("kept");
    EXPECT_EQ(unwrapped.Name(), "kept");
    EXPECT_FALSE(unwrapped.Activity());
    unwrapped.set_Activity(true);  // nothing to switch
}

TEST(UnitGo, WrapsTheObjectsNameActivityAndTransforms) {
    testsupport::SteppedPlayer player;
    GameObject* go = GameObject::Create("Button");
    auto* rect = go->AddComponent<engine::RectTransform>();
    UnitGo unit(go);
    EXPECT_EQ(unit.gameObject(), go);
    EXPECT_EQ(unit.rectTransform(), rect);
    EXPECT_EQ(unit.transform(), go->transform());
    unit.set_Name("Renamed");
    EXPECT_EQ(go->name(), "Renamed");
    unit.set_Activity(false);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FALSE(unit.Activity());
    unit.set_Activity(true);
    EXPECT_TRUE(unit.Activity());

    // A missing RectTransform gives null; the wrapper does not add one.
    EXPECT_EQ(UnitGo(GameObject::Create("Plain")).rectTransform(), nullptr);

    engine::Object::DestroyImmediate(go);
    // The name set through the unit was also kept there, so it outlives the object.
    EXPECT_EQ(unit.Name(), "Renamed");  // the object has gone: the kept name
    // After clearing, the getters return null instead of failing.
    unit.ClearGoReference();
    EXPECT_EQ(unit.gameObject(), nullptr);
    EXPECT_EQ(unit.transform(), nullptr);
}

}  // namespace
