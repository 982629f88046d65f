/*
 * Runs the jump game as a chain of callbacks. A press starts the charge, FixedUpdate builds it up,
 * and the release lets Result pick the target platform, judge the charge and start the landing
 * tween. A hit leads through OpenRewardGame, and for a won prize through the reward pop-up, to
 * Next, which scrolls the board and arms the next jump; a miss ends in ClosePanel. Launch and NoUp
 * gate the input: Launch alone means ready, NoUp alone means charging, and neither means a jump or
 * a transition is under way. Step counts the jumps left and also gives the target's index in
 * GridList.
 */
#include "games/lucky/VekPanel.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/math/Convert.h"
#include "engine/random/Random.h"
#include "engine/scene/ObjectCopier.h"
#include "engine/tween/Tweens.h"
#include "framework/extend/ExtendGameObject.h"
#include "framework/values/ValueText.h"
#include "games/lucky/JumpRules.h"
#include "games/lucky/VekMenuCtrl.h"
#include "games/scratch/ScratchCardPanel.h"
#include "games/slots/SlotsPanel.h"
#include "games/wheel/M_Global_LotteryZhuanPan.h"
#include "resources/bundles/ResourceManager.h"
#include "services/ads/MaxAdsManager.h"

using Ostrel::Framework::ExtendGameObject;

namespace {
// Also the base of the platform index in Result, so Step must restart from this same value
// whenever GridList is rebuilt.
constexpr int kJumps = 10;
constexpr float kArmDelay = 0.5f;
}  // namespace

void VekPanel::Delay(float seconds, std::function<void()> action) {
    ExtendGameObject::M_delay_time_run(gameObject(), seconds, std::move(action));
}

// Opens the input for one jump; OnPress takes Launch away again, so further presses are ignored
// until the next call.
void VekPanel::Arm() {
    Launch = true;
    NoUp = false;
}

void VekPanel::Start() {
    // 1-2: the tables and the reward games.
    samllData = SmallData::Load();
    ScardPanel->InitData(samllData.ScratchCard);
    IsLook = false;
    ScardPanel->gameObject()->SetActive(false);
    ZhuanPanel->gameObject()->SetActive(false);
    slotsPanel->gameObject()->SetActive(false);
    slotsPanel->InitData(samllData.slot_config);
    ZhuanPanel->InitData(samllData.Wheel);
    // 3
    ComRewardPanel->SetActive(false);
    ComRewardBtn->onClick().AddListener([this] { Collect(); });
    CloseBtn->onClick().AddListener([] { lucky::VekMenuCtrl::Call("ClosePanel"); });
    // 4
    GameOver->SetActive(false);
    TryBtn->gameObject()->SetActive(true);
    CloseOverBtn->gameObject()->SetActive(true);
    GameOverImg->set_anchoredPosition({0.0f, 114.0f});
    // Writes x and y back as they were read and changes z alone, to 0.
    GameOverImg->set_localPosition({GameOverImg->localPosition().x, GameOverImg->localPosition().y, 0.0f});
    // 5
    Step = kJumps;
    UpdateStep(kJumps);
    UpdatePlayerSpine("1");
    GridList.clear();
    // 6
    Delay(kArmDelay, [this] { Arm(); });
    // 7
    CurGrid = Origin.Get();
    GridList.push_back(Origin);
    Origin->Init({-100.0f, 100.0f, 0.0f}, engine::Random::Range(1, 7), 0, 2, 0);
    // Two platforms beyond Origin are made up front, and Next adds one per successful jump, so the
    // next target exists before the player can press.
    CreatGrid();
    CreatGrid();
    // 8
    PutPlayerOn(*Origin);
    // 9
    ExtendGameObject::M_addEventListener(button.Get(), "onDown", [this] { OnPress(); });
    ExtendGameObject::M_addEventListener(button.Get(), "onUp", [this] { OnRelease(); });
    // 10
    Fill->set_fillAmount(0.0f);
    TryBtn->onClick().AddListener([this] { LookAds(); });
    CloseOverBtn->onClick().AddListener([] { lucky::VekMenuCtrl::Call("ClosePanel"); });
}

void VekPanel::PutPlayerOn(Grid& grid) {
    PlayerPos->SetParent(grid.Playpartent->transform(), true);
    PlayerPos->set_localPosition(engine::Vector3::zero());
    PlayerPos->set_localScale(engine::Vector3::one());
}

// Resets the charge along with the counter. OnPress calls this, so a jump starts from Compress 1,
// while the value reached stays readable for IsWin after the release.
void VekPanel::UpdateStep(int step) {
    Compress = 1.0f;
    Step = step;
    StepTxt->set_text(std::to_string(step));
}

void VekPanel::UpdatePlayerSpine(const std::string& Name) {
    // The pose and tracks are reset first so that nothing of the previous animation carries over
    // into the new one, which plays once without looping.
    Player->SetToSetupPose();
    Player->ClearTracks();
    Player->SetAnimation(0, Name, false);
}

void VekPanel::CreatGrid() {
    // Origin serves as the template, so it has to outlive all its copies; position and scale are
    // reset below because the copy takes over those of Origin.
    Grid* copy = engine::Instantiate(Origin.Get(), GridParent.Get(), false);
    if (copy == nullptr) {
        engine::Debug::LogError("VekPanel: the platform could not be copied");
        return;
    }
    engine::Transform* t = copy->transform();
    t->SetSiblingIndex(0);  // later platforms are drawn beneath earlier ones
    t->set_localPosition(engine::Vector3::zero());
    t->set_localScale(engine::Vector3::one());
    // With Origin alone in the list, the second platform gets a fixed place and the same power as
    // Origin; the random gap starts with the third.
    if (GridList.size() < 2) {
        copy->Init({100.0f, 200.0f, 0.0f}, engine::Random::Range(1, 7), 0, 2, 0);
    } else {
        const int gap = engine::Random::Range(200, 240);
        Grid* last = GridList.back().Get();
        const engine::Vector2 at = last->gridPos->anchoredPosition();
        const float x = static_cast<float>(gap + engine::convert::ToInt(at.x));
        // The step up is half the step across: from a platform at (100, 200), a gap of 220 gives x
        // = 220 + 100 = 320 and y = 110 + 200 = 310.
        const float y = static_cast<float>(gap) * 0.5f + static_cast<float>(engine::convert::ToInt(at.y));
        // The power is derived from the gap that leads to this platform, so it is the target's own
        // Power that a jump is judged against.
        const int power = lucky::JumpRules::PowerOfGap(gap);
        // Drawn even when the next line discards it, so the number and order of random draws stay
        // the same for each of these platforms.
        int type = SmallType();
        if (last->Type != 0) type = 0;  // two marked platforms never follow each other
        copy->Init({x, y, 0.0f}, engine::Random::Range(1, 7), type, power, 0);
    }
    GridList.push_back(copy);
}

int VekPanel::SmallType() {
    return lucky::JumpRules::SmallTypeOf(engine::Random::Range(1, 101));
}

// Draws from 0 to 2 again until the value differs from Xtype; at least two of the three values
// qualify, and an Xtype outside that range accepts the first draw.
int VekPanel::RandX(int Xtype) {
    int x = engine::Random::Range(0, 3);
    while (x == Xtype) x = engine::Random::Range(0, 3);
    return x;
}

void VekPanel::OnPress() {
    if (!Launch) return;
    Launch = false;
    NoUp = true;
    // The jump is spent on the press, not on the landing; Result relies on Step being already
    // lowered.
    UpdateStep(Step - 1);
    UpdatePlayerSpine("2");
    Fill->set_fillAmount(0.0f);
}

// The charge grows per physics step, so its speed does not depend on the frame rate. The platform
// under the player is squashed to the same Compress that is judged later.
void VekPanel::FixedUpdate() {
    if (!NoUp || Launch) return;
    lucky::JumpRules::Charge c{Compress, Fill->fillAmount()};
    lucky::JumpRules::ChargeStep(c);
    Compress = c.compress;
    Fill->set_fillAmount(c.fill);
    if (Grid* g = CurGrid.Get()) g->transform()->set_localScale({1.0f, Compress, 1.0f});
}

void VekPanel::OnRelease() {
    // Ignores a release that no accepted press came before, such as one during the landing tween
    // or a reward game.
    if (!NoUp || Launch) return;
    NoUp = false;
    Result();
}

// Must run after Result has moved CurGrid to the target, since the charge is compared with the
// Power of the platform jumped to, not the one jumped from.
int VekPanel::IsWin() {
    return lucky::JumpRules::Judge(Compress, CurGrid->Power);
}

void VekPanel::Result() {
    // Undo the squash while CurGrid is still the platform being left.
    if (Grid* g = CurGrid.Get()) g->transform()->set_localScale(engine::Vector3::one());
    // The first press lowers Step from 10 to 9, giving index 1, the platform after Origin; the
    // tenth leaves 0 and gives index 10.
    const int index = kJumps - Step;
    // Covers an index past the end, as after a failed copy in CreatGrid, and an entry whose
    // platform no longer exists.
    if (index < 0 || index >= static_cast<int>(GridList.size()) ||
        !GridList[static_cast<std::size_t>(index)]) {
        engine::Debug::LogError("VekPanel: no platform " + std::to_string(index) + " to jump to");
        ClosePanel();
        return;
    }
    Grid* target = GridList[static_cast<std::size_t>(index)].Get();
    CurGrid = target;
    // From here on the player's anchored position is relative to the target, which is why the
    // destinations below are small offsets around it.
    PlayerPos->SetParent(target->Playpartent->transform(), true);
    PlayerPos->set_localScale(engine::Vector3::one());
    const int r = IsWin();
    engine::Vector2 destination;
    if (r == lucky::JumpRules::Hit) {
        UpdatePlayerSpine("3");
        const int x = engine::Random::Range(-40, 40);
        const int y = engine::Random::Range(-10, 10);
        destination = {static_cast<float>(x), static_cast<float>(y)};
    } else if (r == lucky::JumpRules::Short) {
        UpdatePlayerSpine("4");
        // A miss lands beside the platform; the offsets differ for a short and a long jump and for
        // the two sides that Xtype tells apart.
        destination = target->Xtype == 1 ? engine::Vector2{83.0f, -126.0f} : engine::Vector2{-60.0f, -118.0f};
    } else {
        UpdatePlayerSpine("4");
        destination = target->Xtype == 1 ? engine::Vector2{-83.0f, 46.0f} : engine::Vector2{110.0f, 35.0f};
    }
    // Copied now, so the completion a second later (0.1 delay plus 0.9 travel) does not need the
    // platform.
    const int type = target->Type;
    auto tween = engine::Tweens::AnchorPos(PlayerPos.Get(), destination, 0.9f);
    tween->SetDelay(0.1f).SetEase(engine::Ease::Linear).OnComplete([this, r, type] {
        if (r != lucky::JumpRules::Hit) {
            ClosePanel();
            return;
        }
        OpenRewardGame(type);
    });
}

// For types 1 to 3 the input stays closed until Next is called, which happens here through Collect
// and CloseCollect; an unmarked platform goes there directly. AFName is kept for the event names
// that Collect sends.
void VekPanel::OpenRewardGame(int type) {
    switch (type) {
        case 3:
            AFName = "wheel";
            // Open runs when the view reaches its largest size, 0.2 seconds in, before it settles
            // back to normal scale.
            CtrlObjScaleBig(ZhuanPanel->transform(), nullptr, [this] { ZhuanPanel->Open(); });
            break;
        case 2:
            AFName = "slots";
            slotsPanel->gameObject()->SetActive(true);
            slotsPanel->transform()->set_localScale(engine::Vector3::one());
            slotsPanel->open();
            break;
        case 1:
            AFName = "scratch";
            CtrlObjScaleBig(ScardPanel->transform(), nullptr, [this] { ScardPanel->Open(); });
            break;
        default:
            Next();
    }
}

void VekPanel::Next() {
    const engine::Vector2 at = GridParent->anchoredPosition();
    const bool other = CurGrid && CurGrid->Xtype != 0;
    // Scrolls against the direction of the jump: from (0, 0) the board goes to (-190, -100) when
    // Xtype is 0 and to (150, -150) otherwise. A missing CurGrid counts as 0.
    const engine::Vector2 to =
        other ? engine::Vector2{at.x + 150.0f, at.y - 150.0f} : engine::Vector2{at.x - 190.0f, at.y - 100.0f};
    engine::Tweens::AnchorPos(GridParent.Get(), to, 0.3f)->OnComplete([this] {
        // Step was lowered at the press, so after a successful tenth jump it is 0 and the run ends
        // here, after any reward has been collected.
        if (Step <= 0) {
            ClosePanel();
            return;
        }
        Arm();
        CreatGrid();
    });
}

void VekPanel::ClosePanel() {
    Delay(0.5f, [this] {
        GameOver->SetActive(true);
        // Once the continue has been used there is no choice left to offer, so the panel closes by
        // itself half a second after the view appears.
        if (IsLook) Delay(0.5f, [] { lucky::VekMenuCtrl::Call("ClosePanel"); });
    });
}

void VekPanel::LookAds() {
    lucky::VekMenuCtrl::Call("AFEvent", {"af_ad_view_int_jump_onecemore", "no"});
    auto success = [this] {
        lucky::VekMenuCtrl::Call("AFEvent", {"af_ad_click_int_jump_onecemore", "no"});
        NextBegin();
    };
    // The game-over view stays up on failure, because NextBegin is what hides it.
    auto failure = [] { lucky::VekMenuCtrl::Call("OpenMask"); };
    if (auto* ads = plugins_3th::MaxAdsManager::Instance()) {
        ads->ShowRewardedAd(success, failure);
    } else {
        engine::Debug::LogWarning("VekPanel: no ad manager; the rewarded ad fails");
        failure();
    }
}

// Restarts the run with a full set of jumps. Hiding TryBtn and setting IsLook make this the last
// run: the next ClosePanel closes by itself.
void VekPanel::NextBegin() {
    GameOver->SetActive(false);
    GameOverImg->set_anchoredPosition({0.0f, 0.0f});
    TryBtn->gameObject()->SetActive(false);
    IsLook = true;
    CloseOverBtn->gameObject()->SetActive(false);
    // Puts the board back at its starting place, undoing the scrolling that Next has added up.
    GridParent->set_anchoredPosition({600.0f, -350.0f});
    Step = kJumps;
    Delay(kArmDelay, [this] { Arm(); });
    UpdateStep(kJumps);
    UpdatePlayerSpine("1");
    // Counts down and stops at 1, sparing entry 0, which is Origin and the template for the new
    // copies; with three entries it visits 2, then 1.
    for (std::size_t i = GridList.size(); i-- > 1;)
        if (Grid* g = GridList[i].Get()) engine::Object::Destroy(g->gameObject());
    GridList.clear();
    CurGrid = Origin.Get();
    GridList.push_back(Origin);
    Origin->Init({-100.0f, 100.0f, 0.0f}, engine::Random::Range(1, 7), 0, 2, 0);
    CreatGrid();
    CreatGrid();
    Fill->set_fillAmount(0.0f);
    // Result may have left the player parented to one of the platforms destroyed above, so this
    // move belongs in the same call.
    PutPlayerOn(*Origin);
}

void VekPanel::OpenReward(int CoinNum, const std::string& ImgName) {
    // The win is credited before anything is shown, so Collect and its ad decide nothing about the
    // coins.
    lucky::VekMenuCtrl::Call("SendZuanShiNum", {CoinNum});
    CtrlObjScaleBig(ComRewardPanel->transform(), MaskOf(ComRewardPanel.Get()), nullptr);
    ComRewardTxt->set_text("X" + Ostrel::Framework::ValueText::GroupedInteger(CoinNum));
    ComRewardImg->set_sprite(
        DravikGame::ResourceManager::Instance().GetAtlasSprite("vekmenu", "CoinAtlas", ImgName));
}

void VekPanel::Collect() {
    lucky::VekMenuCtrl::Call("AFEvent", {"af_ad_view_int_" + AFName, "no"});
    // The success callback may come later, when AFName could already name another game, so it
    // keeps its own copy.
    const std::string name = AFName;
    auto success = [this, name] {
        CloseCollect();
        lucky::VekMenuCtrl::Call("AFEvent", {"af_ad_click_int_" + name, "no"});
    };
    // Both outcomes close the pop-up, so a failed ad does not hold up the run.
    auto failure = [this] { CloseCollect(); };
    if (auto* ads = plugins_3th::MaxAdsManager::Instance()) {
        ads->ShowInterstitial(success, failure);
    } else {
        failure();
    }
}

void VekPanel::CloseCollect() {
    CtrlObjScaleSmall(ComRewardPanel->transform(), MaskOf(ComRewardPanel.Get()), [this] { Next(); });
}

// A pop-up without a "mask" child gives null, and the scale helpers then skip the fade.
engine::Image* VekPanel::MaskOf(engine::GameObject* popup) const {
    engine::Transform* mask = popup->transform()->Find("mask");
    return mask ? mask->gameObject()->GetComponent<engine::Image>() : nullptr;
}

void VekPanel::CtrlObjScaleBig(engine::Transform* trans, engine::Image* Mask, std::function<void()> action) {
    trans->set_localScale(engine::Vector3::zero());
    trans->gameObject()->SetActive(true);
    if (Mask != nullptr) {
        Mask->set_alpha(0.0f);
        engine::Tweens::Fade(Mask, 0.8f, 0.3f);
    }
    // The view may be destroyed while the tween runs, so the completion checks a Ref instead of
    // using the raw pointer. The action runs either way.
    engine::Ref<engine::Transform> ref(trans);
    engine::Tweens::Scale(trans, engine::Vector3(1.2f, 1.2f, 1.2f), 0.2f)->OnComplete([ref, action] {
        if (action) action();
        if (engine::Transform* t = ref.Get()) engine::Tweens::Scale(t, engine::Vector3::one(), 0.2f);
    });
}

void VekPanel::CtrlObjScaleSmall(engine::Transform* trans, engine::Image* Mask,
                                 std::function<void()> action) {
    if (Mask != nullptr) engine::Tweens::Fade(Mask, 0.0f, 0.3f);
    engine::Ref<engine::Transform> ref(trans);
    engine::Tweens::Scale(trans, engine::Vector3(1.2f, 1.2f, 1.2f), 0.2f)->OnComplete([ref, action] {
        engine::Transform* t = ref.Get();
        // Unlike the opening helper, this drops the action if the view is gone by the end of the
        // first stage.
        if (t == nullptr) return;
        engine::Tweens::Scale(t, engine::Vector3::zero(), 0.2f)->OnComplete([ref, action] {
            // The action runs before the view is switched off, so an action that reopened the same
            // view at once would see it deactivated again.
            if (action) action();
            if (engine::Transform* done = ref.Get()) done->gameObject()->SetActive(false);
        });
    });
}
