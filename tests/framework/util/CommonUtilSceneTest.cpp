#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/graphics/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/util/CommonUtil.h"
#include "support/SteppedPlayer.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Ostrel::Game::CommonUtil;

GameObject* Child(const char* name, GameObject* parent) {
    auto* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

TEST(CommonUtilScene, FindGathersTheSubtreeInOrder) {
    testsupport::SteppedPlayer player;
    auto* root = GameObject::Create("root");
    auto* a = Child("a", root);
    auto* a1 = Child("item", a);
    auto* b = Child("b", root);
    auto* b1 = Child("item", b);
    auto* hidden = Child("hidden", root);
    Child("deep", hidden);
    hidden->SetActive(false);

    EXPECT_EQ(CommonUtil::FindChild("a"), nullptr);  // nothing gathered yet

    CommonUtil::BeginFind(root, false);
    ASSERT_EQ(CommonUtil::temp_tfs().size(), 5u);
    EXPECT_EQ(CommonUtil::temp_tfs()[0].Get(), root->transform());
    EXPECT_EQ(CommonUtil::FindChild("item"), a1->transform());  // depth first: a's child before b
    EXPECT_EQ(CommonUtil::FindChild("root"), root->transform());
    EXPECT_EQ(CommonUtil::FindChild("hidden"), nullptr);
    EXPECT_EQ(CommonUtil::FindChild("ite"), nullptr);

    engine::Object::DestroyImmediate(a);  // gathered objects destroyed since are passed over
    EXPECT_EQ(CommonUtil::FindChild("item"), b1->transform());

    CommonUtil::BeginFind(root, true);
    EXPECT_NE(CommonUtil::FindChild("deep"), nullptr);
    CommonUtil::EndFind();
    EXPECT_EQ(CommonUtil::FindChild("root"), nullptr);
    EXPECT_THROW(CommonUtil::BeginFind(nullptr, true), std::invalid_argument);
}

TEST(CommonUtilScene, ParentingAndLayers) {
    testsupport::SteppedPlayer player;
    auto* parent = GameObject::Create("parent");
    parent->transform()->set_localPosition(Vector3(10, 0, 0));
    auto* go = GameObject::Create("go");
    go->transform()->set_localPosition(Vector3(3, 4, 0));
    go->transform()->set_localScale(Vector3(2, 2, 2));
    auto* child = Child("child", go);
    child->SetActive(false);

    CommonUtil::SetGameObjectParent(go, parent, false);
    EXPECT_EQ(go->transform()->parent(), parent->transform());
    EXPECT_EQ(go->transform()->position(), Vector3(3, 4, 0));  // world placement kept
    EXPECT_EQ(go->transform()->localPosition(), Vector3(-7, 4, 0));

    CommonUtil::SetGameObjectParent(go, parent, true);
    EXPECT_EQ(go->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(go->transform()->localScale(), Vector3::one());
    EXPECT_EQ(go->transform()->position(), Vector3(10, 0, 0));
    EXPECT_THROW(CommonUtil::SetGameObjectParent(go, nullptr, false), std::invalid_argument);

    CommonUtil::SetLayer(parent, 5);
    EXPECT_EQ(parent->layer(), 5);
    EXPECT_EQ(go->layer(), 5);
    EXPECT_EQ(child->layer(), 5);  // inactive descendants too
}

TEST(CommonUtilScene, SpritesFromTexturesAndColours) {
    auto tex = std::make_shared<engine::Texture2D>(64, 32);
    tex->set_name("avatar");
    auto sprite = CommonUtil::CreateFromTexture(tex);
    EXPECT_EQ(sprite->name(), "avatar");
    EXPECT_EQ(sprite->texture(), tex);
    EXPECT_EQ(sprite->rect(), engine::Rect(0, 0, 64, 32));
    EXPECT_EQ(sprite->pivot(), engine::Vector2(32, 16));
    EXPECT_THROW(CommonUtil::CreateFromTexture(nullptr), std::invalid_argument);

    EXPECT_EQ(CommonUtil::ParseColor("#00ff00"), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(CommonUtil::ParseColor("blue"), engine::Color::blue());
    EXPECT_EQ(CommonUtil::ParseColor("not a colour"), engine::Color::white());
    EXPECT_EQ(CommonUtil::ParseColor("#12"), engine::Color::white());
}

}  // namespace
