#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/widgets/Button.h"
#include "frame/util/Util.h"
#include "support/SteppedPlayer.h"

namespace {

using engine::GameObject;

TEST(UtilComponents, GetFollowsAChildPathAndGivesNothingWhenItDoesNotResolve) {
    testsupport::SteppedPlayer player;
    auto* root = GameObject::Create("root");
    auto* child = GameObject::Create("ok");
    child->transform()->SetParent(root->transform(), false);
    auto* button = child->AddComponent<engine::Button>();
    EXPECT_EQ(Util::Get<engine::Button>(root, "ok"), button);
    EXPECT_EQ(Util::Get<engine::Button>(root->transform(), "ok"), button);
    EXPECT_EQ(Util::Get<engine::Button>(static_cast<engine::Component*>(root->transform()), "ok"), button);
    // A path that does not resolve, from any of the three forms, and no object: nothing.
    EXPECT_EQ(Util::Get<engine::Button>(root, "missing"), nullptr);
    EXPECT_EQ(Util::Get<engine::Button>(static_cast<engine::Component*>(root->transform()), "ok/deeper"),
              nullptr);
    EXPECT_EQ(Util::Get<engine::Button>(static_cast<GameObject*>(nullptr), "ok"), nullptr);
}

TEST(UtilComponents, AddReplacesTheComponentsOfThatTypeAtTheEndOfTheFrame) {
    testsupport::SteppedPlayer player;
    auto* go = GameObject::Create("go");
    auto* first = go->AddComponent<engine::Button>();
    auto* fresh = Util::Add<engine::Button>(go);
    EXPECT_NE(fresh, first);
    player.Step(0.02);
    EXPECT_EQ(go->GetComponents<engine::Button>(), (std::vector<engine::Button*>{fresh}));
    EXPECT_EQ(Util::Add<engine::Button>(static_cast<GameObject*>(nullptr)), nullptr);
}

}  // namespace
