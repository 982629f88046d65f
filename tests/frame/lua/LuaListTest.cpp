/*
 * Covers two containers that scripts fill through method calls: typed lists that stay null until
 * something is appended, and a string dictionary that hands out its own map. The list works
 * without a scene, while the dictionary is a component and needs a player and an object to live
 * on.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "frame/lua/DictionaryManager.h"
#include "frame/lua/LuaList.h"
#include "support/SteppedPlayer.h"

namespace {

TEST(LuaList, ListsAppearOnFirstAppendAndGoWithDispose) {
    Ostrel::Game::LuaList list;
    EXPECT_EQ(list.ListString(), nullptr);
    EXPECT_EQ(list.ListInt(), nullptr);
    EXPECT_EQ(list.ListFloat(), nullptr);
    EXPECT_EQ(list.ListVector2(), nullptr);
    EXPECT_EQ(list.ListVector3(), nullptr);

    list.AddString("a");
    list.AddString("b");
    list.AddFloat(0.5f);
    list.AddVector3(1.0f, 2.0f, 3.0f);
    // A two-part vector is accepted here too and gets z = 0.
    list.AddVector3(engine::Vector2(4.0f, 5.0f));
    list.AddVector2(6.0f, 7.0f);
    list.AddVector2(engine::Vector2(8.0f, 9.0f));
    ASSERT_NE(list.ListString(), nullptr);
    EXPECT_EQ(*list.ListString(), (std::vector<std::string>{"a", "b"}));
    // Appending to other lists leaves this one null, not empty, so readers must check the pointer
    // before they use it.
    EXPECT_EQ(list.ListInt(), nullptr);
    EXPECT_EQ(*list.ListFloat(), std::vector<float>{0.5f});
    EXPECT_EQ(*list.ListVector3(),
              (std::vector<engine::Vector3>{engine::Vector3(1, 2, 3), engine::Vector3(4, 5, 0)}));
    EXPECT_EQ(*list.ListVector2(),
              (std::vector<engine::Vector2>{engine::Vector2(6, 7), engine::Vector2(8, 9)}));

    list.Dispose();
    // The object can be used again after Dispose; only the list appended to now comes back.
    list.AddInt(3);
    ASSERT_NE(list.ListInt(), nullptr);
    EXPECT_EQ(*list.ListInt(), std::vector<std::int32_t>{3});
    EXPECT_EQ(list.ListString(), nullptr);
    EXPECT_EQ(list.ListVector3(), nullptr);
}

TEST(DictionaryManager, LaterValueWinsAndTheMapIsShared) {
    testsupport::SteppedPlayer player;
    auto* root = engine::GameObject::Create("root");
    auto* dict = root->AddComponent<DictionaryManager>();
    dict->OnAddDictionary("level", "1");
    // The same key replaces its value, so three calls leave two entries.
    dict->OnAddDictionary("level", "2");
    dict->OnAddDictionary("coins", "30");
    auto& map = dict->OnGetValue();
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at("level"), "2");
    map["extra"] = "x";  // the map itself, not a copy
    EXPECT_EQ(dict->OnGetValue().count("extra"), 1u);
    // Initializing again empties the dictionary, including the entry added through the reference.
    dict->OnInitDictionary();
    EXPECT_TRUE(dict->OnGetValue().empty());
}

}  // namespace
