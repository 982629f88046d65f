/*
 * Builds object trees from JSON templates and scenes and checks what comes out of them. Parsing
 * refuses damaged text as a whole, while instantiation skips unknown types and fields and still
 * makes the object. Component types and their fields are found by registered name, and references
 * inside the text are ids that get mapped to the objects of each new copy. Scenes come from the
 * build list or from an open bundle, and a template loaded from a bundle can outlive it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundleFormat.h"
#include "engine/core/Debug.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SerializedFields.h"
#include "engine/scene/Transform.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "support/QuietLog.h"
#include "support/SteppedPlayer.h"

namespace {

using engine::GameObject;
using engine::GameObjectTemplate;

// A component with a reference to another object and to a component of the template.
class Pointer : public engine::Behaviour {
public:
    engine::Ref<GameObject> target;
    engine::Ref<engine::Transform> anchor;
    int speed = 0;
    // Stays at -1 if Awake does not run, and shows 0 if Awake runs before the fields are set.
    int speedAtAwake = -1;
    void Awake() override { speedAtAwake = speed; }
};

class GameObjectTemplateTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. Templates name types and fields by text, so
    // both have to be registered before a tree that uses them is instantiated.
    static void SetUpTestSuite() {
        engine::ComponentRegistry::Instance().Register<Pointer>("Pointer");
        auto& f = engine::SerializedFields::Instance();
        f.Field<Pointer>("Pointer", "target",
                         [](Pointer& p, auto& v, auto& ctx) { p.target = ctx.ResolveGameObject(v); });
        f.Field<Pointer>("Pointer", "anchor", [](Pointer& p, auto& v, auto& ctx) {
            // An id may belong to a component of another type; the cast then gives null and not a
            // wrong pointer.
            p.anchor = dynamic_cast<engine::Transform*>(ctx.Resolve(v));
        });
        f.Field<Pointer>("Pointer", "speed",
                         [](Pointer& p, auto& v, auto&) { p.speed = engine::FieldContext::Int(v); });
    }
    // Clears the scene state after each test, while the player member still exists.
    void TearDown() override { engine::SceneManager::Reset(); }
    testsupport::SteppedPlayer player;
};

// The ids hold within this text: 1 is the panel, 2 its RectTransform and 3 the label. "target"
// names id 3 before the label appears, so references can point forward and cannot be resolved
// while reading from top to bottom.
constexpr const char* kTree = R"({
  "name": "Panel", "id": 1,
  "components": [{"type": "RectTransform", "id": 2, "fields": {"sizeDelta": [200, 80], "anchoredPosition": [5, 6]}},
                 {"type": "Pointer", "fields": {"target": {"ref": 3}, "anchor": {"ref": 2}, "speed": 7}}],
  "children": [{"name": "Label", "id": 3, "active": false,
                "components": [{"type": "Transform", "fields": {"localScale": [2, 2, 2]}}]}]
})";

TEST_F(GameObjectTemplateTest, InstantiateCopiesTheTreeAndRemapsItsReferences) {
    std::string error;
    auto t = GameObjectTemplate::Parse("Panel", kTree, &error);
    ASSERT_TRUE(t) << error;
    GameObject* parent = GameObject::Create("Canvas");
    GameObject* a = t->Instantiate(parent->transform());
    // A second copy of the same template shows that ids are mapped anew for each one.
    GameObject* b = t->Instantiate();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->transform()->parent(), parent->transform());
    // Listing a RectTransform among the components makes it the object's own transform, not a
    // second one beside it.
    auto* rect = dynamic_cast<engine::RectTransform*>(a->transform());
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->sizeDelta().x, 200.0f);
    EXPECT_EQ(rect->anchoredPosition().y, 6.0f);
    auto* pa = a->GetComponent<Pointer>();
    auto* pb = b->GetComponent<Pointer>();
    ASSERT_TRUE(pa && pb);
    EXPECT_EQ(pa->speedAtAwake, 7);  // fields are set before Awake
    // Each instance points into itself.
    EXPECT_EQ(pa->target.Get(), a->transform()->Find("Label")->gameObject());
    EXPECT_EQ(pb->target.Get(), b->transform()->Find("Label")->gameObject());
    EXPECT_EQ(pa->anchor.Get(), a->transform());
    // An inactive child is still found by name and can still be the target of a reference.
    EXPECT_FALSE(pa->target->activeSelf());
    EXPECT_EQ(pa->target->transform()->localScale().x, 2.0f);
}

TEST_F(GameObjectTemplateTest, DamagedTreesAreRefusedAndUnknownNamesReported) {
    std::string error;
    // In order: cut-off JSON, a name that is not text, a component without a type, an id used
    // twice, and children that are not a list.
    for (const char* bad : {"[", R"({"name": 3})", R"({"components": [{"fields": {}}]})",
                            R"({"id": 1, "children": [{"id": 1}]})", R"({"children": {}})"}) {
        EXPECT_FALSE(GameObjectTemplate::Parse("t", bad, &error)) << bad;
        EXPECT_FALSE(error.empty());
    }
    std::string deep = R"({"name": "x"})";
    // The loop wraps the innermost object kMaxDepth + 1 times, which takes the tree past the
    // limit.
    for (int i = 0; i <= GameObjectTemplate::kMaxDepth; ++i) deep = R"({"children": [)" + deep + "]}";
    EXPECT_FALSE(GameObjectTemplate::Parse("deep", deep, &error));
    // Unknown types and fields are skipped; the object is still made.
    auto t = GameObjectTemplate::Parse(
        "t",
        R"({"name": "x", "components": [{"type": "NoSuchThing"}, {"type": "Pointer", "fields": {"nope": 1, "speed": "fast"}}]})",
        &error);
    ASSERT_TRUE(t);
    GameObject* go = t->Instantiate();
    ASSERT_TRUE(go);
    // Text in place of a number leaves the speed at 0, and neither that nor the unknown field
    // costs the object its component.
    EXPECT_EQ(go->GetComponent<Pointer>()->speed, 0);
}

TEST_F(GameObjectTemplateTest, ScenesLoadByNameKeepingObjectsThatSurviveTheLoad) {
    GameObject* keep = GameObject::Create("keep");
    engine::Object::DontDestroyOnLoad(keep);
    // Held by Ref and not by plain pointer, so it can be asked after the load whether the object
    // still exists.
    engine::Ref<GameObject> gone = GameObject::Create("gone");
    engine::SceneManager::AddBuildScene("Main", R"({"objects": [{"name": "MainRoot"}]})");
    engine::BundleWriter w;
    w.AddScene("Game", R"({"objects": [{"name": "GameRoot"}, {"name": "Second"}]})");
    auto bundle = engine::AssetBundle::LoadFromMemory(w.Write());
    std::vector<std::string> loaded;
    engine::SceneManager::SetSceneLoaded([&](const std::string& n) { loaded.push_back(n); });

    // An unknown scene gives no operation at all, so a caller must test the result before using
    // it.
    EXPECT_FALSE(engine::SceneManager::LoadSceneAsync("Nowhere"));
    auto op = engine::SceneManager::LoadSceneAsync("Game");  // from the open bundle
    ASSERT_TRUE(op);
    // The load takes two frames. After the first it stands at one half with the old objects still
    // there; the second swaps the scenes and reports the name.
    player.Step();
    EXPECT_FALSE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 0.5f);
    EXPECT_TRUE(gone.Get());
    player.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(loaded, std::vector<std::string>{"Game"});
    EXPECT_FALSE(gone.Get());
    EXPECT_TRUE(GameObject::Find("keep"));
    EXPECT_TRUE(GameObject::Find("GameRoot"));
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Game");

    // The direct load is complete on return, so no frame is stepped before the checks.
    EXPECT_TRUE(engine::SceneManager::LoadScene("Main"));
    EXPECT_FALSE(GameObject::Find("GameRoot"));
    EXPECT_TRUE(GameObject::Find("MainRoot"));
    bundle->Unload(true);
    // A bundle's scenes can be loaded only while it is open.
    EXPECT_FALSE(engine::SceneManager::HasScene("Game"));
}

}  // namespace

namespace {

// Stands outside the fixture, so it makes its own player and resets the scenes itself at the end.
TEST(GameObjectTemplateAssets, FieldsNameAssetsOfTheTemplatesBundleWhichStayAfterItIsUnloaded) {
    testsupport::SteppedPlayer player;
    engine::Texture2D pixels(4, 2);
    pixels.SetPixel(1, 1, {10, 20, 30, 255});
    const auto png = pixels.EncodeToPNG();
    engine::BundleWriter writer;
    writer.AddAsset("cover", engine::AssetType::Texture2D, png);
    // Shares its name with the texture above; the type keeps the two apart. The sprite has no
    // payload of its own and takes its pixels from the named texture, here the full 4 by 2 area.
    writer.AddAsset("cover", engine::AssetType::Sprite, std::string_view(""),
                    {{"texture", "cover"}, {"rect", {0, 0, 4, 2}}});
    writer.AddAsset("Card", engine::AssetType::GameObject, std::string_view(R"({"name": "Card", "children": [
        {"name": "Cover", "components": [{"type": "RawImage", "fields": {"texture": {"asset": "cover"}}}]},
        {"name": "Icon", "components": [{"type": "Image", "fields": {"sprite": {"asset": "cover"}}}]},
        {"name": "Bad", "components": [{"type": "Image", "fields": {"sprite": {"asset": "nothing"}}}]}]})"));
    auto bundle = engine::AssetBundle::LoadFromMemory(writer.Write());
    ASSERT_TRUE(bundle);
    auto t = bundle->LoadAsset<GameObjectTemplate>("Card");
    ASSERT_TRUE(t);
    // The bundle goes before anything is instantiated, so the texture and sprite below must be
    // held by the template itself.
    bundle->Unload(true);

    testsupport::QuietLog quiet;
    // Started before Instantiate, since the missing sprite is reported while the card is being
    // made.
    engine::LogCapture log;
    GameObject* card = t->Instantiate();
    auto* raw = card->transform()->Find("Cover")->gameObject()->GetComponent<engine::RawImage>();
    ASSERT_NE(raw, nullptr);
    ASSERT_NE(raw->texture(), nullptr);
    EXPECT_EQ(raw->texture()->width(), 4);
    // Reading back the one pixel that was set shows that the decoded image survived the unloading,
    // not just its size.
    EXPECT_EQ(raw->texture()->GetPixel(1, 1), (engine::Color32{10, 20, 30, 255}));
    auto* icon = card->transform()->Find("Icon")->gameObject()->GetComponent<engine::Image>();
    ASSERT_NE(icon, nullptr);
    EXPECT_NE(icon->sprite(), nullptr);
    // The wrong asset name costs an error line but not the card, whose other children were checked
    // above.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no Sprite nothing"));
    engine::SceneManager::Reset();
}

}  // namespace
