#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/scene/GameObject.h"
#include "frame/mvc/facade/AppFacade.h"
#include "frame/mvc/managers/Manager.h"
#include "support/SteppedPlayer.h"

namespace {

using DravikGame::AppFacade;
using DravikGame::Facade;

struct AlphaManager : DravikGame::Manager {
    static inline int awakened = 0;
    void Awake() override { ++awakened; }
};
struct BetaManager : DravikGame::Manager {};

AppFacade& facade() {
    return DravikGame::SingleT<AppFacade>::Instance();
}

TEST(FacadeTest, AddManagerAddsOnceToRootAndRegistersUnderTheName) {
    testsupport::SteppedPlayer player;
    engine::GameObject* root = engine::GameObject::Create("root");
    AlphaManager::awakened = 0;

    EXPECT_EQ(facade().AddManager<AlphaManager>("AlphaManager"), nullptr);  // added: no manager returned
    EXPECT_EQ(AlphaManager::awakened, 1);
    auto* alpha = facade().GetManager<AlphaManager>("AlphaManager");
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->gameObject(), root);

    // Registered already: the same manager, no second component.
    EXPECT_EQ(facade().AddManager<AlphaManager>("AlphaManager"), alpha);
    EXPECT_EQ(root->GetComponents<AlphaManager>().size(), 1u);
    EXPECT_THROW(facade().AddManager<BetaManager>("AlphaManager"), std::logic_error);

    // By name only; another class or an unknown name gives none.
    EXPECT_EQ(facade().GetManager<BetaManager>("AlphaManager"), nullptr);
    EXPECT_EQ(facade().GetManager("Fps"), nullptr);

    // The object form does not replace a registered name.
    auto* beta = root->AddComponent<BetaManager>();
    facade().AddManager("AlphaManager", beta);
    EXPECT_EQ(facade().GetManager("AlphaManager"), alpha);
    facade().AddManager("BetaManager", beta);
    EXPECT_EQ(facade().GetManager("BetaManager"), beta);

    facade().RemoveManager("AlphaManager");
    EXPECT_EQ(facade().GetManager("AlphaManager"), nullptr);
    player.Step();
    EXPECT_TRUE(root->GetComponents<AlphaManager>().empty());  // destroyed at the end of the frame
}

TEST(FacadeTest, TheManagerObjectIsFoundAgainOnceDestroyed) {
    testsupport::SteppedPlayer player;
    EXPECT_EQ(Facade::AppGameManager(), nullptr);
    EXPECT_THROW(facade().AddManager<AlphaManager>("AlphaManager"), std::logic_error);

    engine::GameObject* first = engine::GameObject::Create("root");
    EXPECT_EQ(Facade::AppGameManager(), first);
    engine::Object::DestroyImmediate(first);
    engine::GameObject* second = engine::GameObject::Create("root");
    EXPECT_EQ(Facade::AppGameManager(), second);
}

}  // namespace
