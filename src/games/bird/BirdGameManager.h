#pragma once
// The bird flight game of the "BitMiniGameBirdCtrl" panel: after a countdown
// forty pillars scroll past the bird, the jump button lifts it against a weak
// gravity, boxes on the pillars are collected by flying through them; a bound
// ("up", "down") or the end of the 30-second clock ends the run, which credits
// one random amount per collected box ("SendZuanShiNum"). BirdManager (on the
// bird) and BoxManager (on each box) report contacts to it.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/graphics/Sprite.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Contacts.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"

namespace engine {
class Rigidbody2D;
}

namespace DravikGame {

class BirdGameManager : public engine::Behaviour {
public:
    engine::Ref<engine::Button> CloseBtn, JumpBtn, ExitBtn, OneAgainBtn;
    engine::Ref<engine::Text> TimeTxt;
    engine::Ref<engine::Text> BoxTxt1, BoxTxt2, BoxTxt3, BoxTxt4;
    engine::Ref<engine::GameObject> RainBowItem, BiuldItem, TreeItem;  // never built
    engine::Ref<engine::GameObject> ZhuZiItem, FloorItem;
    engine::Ref<engine::GameObject> Bird;
    engine::Ref<engine::SkeletonGraphic> BirdSpine;
    engine::Ref<engine::GameObject> DownTime;
    engine::Ref<engine::Text> DownTimeText;
    engine::Ref<engine::GameObject> RewardPanel, RewardPanelItem;
    engine::Ref<engine::GameObject> BoxXuanFuSpine;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    int MaxTime = 30;
    int box1Txt = 0, box2Txt = 0, box3Txt = 0, box4Txt = 0;
    bool birdDeaded = false;
    engine::TweenPtr tweenerRainBow, tweenerBiuld, tweenerTree, tweenerZhuZi, tweenerFloor;
    float gravity = 0.2f;
    int jumpPower = 50;
    engine::Rigidbody2D* birdR2D = nullptr;
    engine::Vector2 startPos;

    // A contact of the bird or a box, by the object's name.
    void BirdColliderSomeThing(const std::string& goName);
    void Jump();
    void Replay();
    // One second of the clock (the repeating invocation "TicktackTime").
    void TicktackTime();

protected:
    void Awake() override;
    void Start() override;

private:
    void RefreshBoxTexts();
    void StartEnd();
    engine::Routine Run();
    engine::Routine End();
    int& CountOf(int kind);
    bool endStarted_ = false;
};

class BirdManager : public engine::Behaviour, public engine::ContactHandler2D {
public:
    engine::Ref<BirdGameManager> birdM;

protected:
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
};

class BoxManager : public engine::Behaviour, public engine::ContactHandler2D {
public:
    engine::Ref<BirdGameManager> birdM;

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace DravikGame
