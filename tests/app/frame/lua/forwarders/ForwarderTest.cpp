#include <gtest/gtest.h>

#include <string>

#include "brevin/core/binder/Class.h"
#include "engine/core/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "frame/lua/DictionaryManager.h"
#include "frame/lua/behaviour/LuaBehaviour.h"
#include "frame/lua/forwarders/CollisionHelper.h"
#include "frame/lua/forwarders/QuelvoHelper.h"
#include "frame/net/NetworkManager.h"
#include "frame/panels/PanelManager.h"
#include "frame/sound/SoundManager.h"
#include "frame/startup/AppRoot.h"
#include "services/analytics/AFEventManager.h"
#include "services/analytics/FireBaseManager.h"
#include "services/notifications/NotificationMessageScripts.h"
#include "services/signin/GameCenterManager.h"
#include "services/signin/GooglePlayManger.h"
#include "services/social/FacebookManager.h"
#include "services/store/IAPManager.h"
#include "support/LuaComponentsFixture.h"
#include "ui/media/SpriteManager.h"

namespace {

using engine::ContactPhase;
using engine::GameObject;

class ForwarderTest : public LuaComponentsFixture {};

TEST_F(ForwarderTest, ContactsAndTicksReachThe2DForwarder) {
    auto* ball = GameObject::Create("ball");
    auto* wall = GameObject::Create("wall");
    auto* cb = ball->AddComponent<engine::CircleCollider2D>();
    auto* cw = wall->AddComponent<engine::BoxCollider2D>();
    SetGlobal("H", ball->AddComponent<DravikGame::CollisionHelper>());
    Run(R"lua(
        H:AddCollEnterFunc(function(o) Note('first:' .. o.name) end)
        H:AddCollEnterFunc(function(o) Note('enter:' .. o.name) end)
        H:AddCollStayFunc(function(o) Note('stay:' .. o.name) end)
        H:AddCollExitFunc(function(o) Note('exit:' .. o.name) end)
        H:AddUpdateFunc(function(dt) Note('update') end)
        H:AddLateUpdateFunc(function(dt) Note('late') end)
        H:AddFixedUpdateFunc(function(dt) Note('fixed') end)
    )lua");
    engine::Physics2D::InjectTrigger(ContactPhase::Enter, cb, cw);
    engine::Physics2D::InjectCollision(ContactPhase::Enter, cb, cw);
    engine::Physics2D::InjectCollision(ContactPhase::Stay, cb, cw);
    engine::Physics2D::InjectTrigger(ContactPhase::Exit, cb, cw);  // not forwarded
    player.Step(0.02);
    EXPECT_EQ(TakeLog(), "fixed,enter:wall,enter:wall,stay:wall,update,late");
    Run("H:RemoveEnterFunc() H:RemoveEnterFunc() H:RemoveUpdateFunc() H:RemoveLateUpdateFunc() "
        "H:RemoveFixedUpdateFunc()");
    engine::Physics2D::InjectCollision(ContactPhase::Enter, cb, cw);
    engine::Physics2D::InjectCollision(ContactPhase::Exit, cb, cw);
    player.Step(0.02);
    EXPECT_EQ(TakeLog(), "exit:wall");
}

TEST_F(ForwarderTest, ASlotRemovedInsideItsOwnCallIsReleasedSafely) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    auto* ca = a->AddComponent<engine::SphereCollider>();
    auto* cb = b->AddComponent<engine::BoxCollider>();
    SetGlobal("H", a->AddComponent<DravikGame::QuelvoHelper>());
    Run(R"lua(
        H:AddCollEnterFunc(function(o) H:RemoveEnterFunc() collectgarbage() Note('once:' .. o.name) end)
        H:AddUpdateFunc(function() H:AddUpdateFunc(function() Note('second') end) Note('first') end)
    )lua");
    engine::LogCapture capture;
    engine::Physics::InjectTrigger(ContactPhase::Enter, ca, cb);
    engine::Physics::InjectCollision(ContactPhase::Enter, ca, cb);
    player.Step(0.02);
    player.Step(0.02);
    State().ReleaseDropped();
    EXPECT_EQ(TakeLog(), "once:b,first,second");
    EXPECT_TRUE(capture.Entries().empty());
    // Destroying the object empties every slot.
    engine::Object::DestroyImmediate(a);
    player.Step(0.02);
    EXPECT_EQ(TakeLog(), "");
}

}  // namespace
