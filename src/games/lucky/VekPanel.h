#pragma once
// The lucky-games panel: a charge-and-release jump game over ten jumps across
// platforms (`Grid`), some of which open a reward game (slots, scratch card,
// lucky wheel, children of the panel). A miss, or the tenth jump, shows the
// game-over view, which offers one continue per opening (a rewarded ad). Won
// coins are credited by the Lua controller "VekMenuCtrl" and shown in the
// reward pop-up, whose collect button shows an interstitial ad.
//
// Time passes through tween completions, delayed actions on the panel's own
// object (ExtendGameObject) and the physics-step charge. Scripts never reach
// the panel: it has no Lua binding.
//
// Draw order (engine::Random): at start the first platform's picture (1..6),
// then per CreatGrid the gap [200, 240) (third platform on), the mark
// (SmallType, 1..100) and the picture (1..6), the second platform only its
// picture; on a hit the landing point x [-40, 40) then y [-10, 10).
//
// A missing table makes its reward game log and move on to the next jump.

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "games/lucky/Grid.h"
#include "games/lucky/RandomPicks.h"
#include "games/lucky/SmallData.h"

class M_Global_LotteryZhuanPan;
class SlotsPanel;
class ScratchCardPanel;

class VekPanel : public engine::Behaviour {
public:
    bool Launch = false;
    bool NoUp = false;
    engine::Ref<engine::Text> StepTxt;
    int Step = 10;
    engine::Ref<engine::SkeletonGraphic> Player;
    engine::Ref<engine::RectTransform> PlayerPos;
    engine::Ref<Grid> CurGrid;
    engine::Ref<Grid> Origin;
    float Compress = 1.0f;
    std::vector<engine::Ref<Grid>> GridList;
    engine::Ref<engine::RectTransform> GridParent;
    engine::Ref<engine::Button> CloseBtn;
    engine::Ref<engine::GameObject> GameOver;
    engine::Ref<engine::GameObject> button;
    engine::Ref<engine::Image> Fill;
    engine::Ref<M_Global_LotteryZhuanPan> ZhuanPanel;
    engine::Ref<SlotsPanel> slotsPanel;
    engine::Ref<ScratchCardPanel> ScardPanel;
    SmallData samllData;
    engine::Ref<engine::GameObject> ComRewardPanel;
    engine::Ref<engine::Button> ComRewardBtn;
    engine::Ref<engine::Text> ComRewardTxt;
    engine::Ref<engine::Image> ComRewardImg;
    std::string AFName;
    engine::Ref<engine::Button> TryBtn;
    engine::Ref<engine::Button> CloseOverBtn;
    engine::Ref<engine::RectTransform> GameOverImg;
    bool IsLook = false;

    // Scroll one step and arm the next jump, or end the run after the tenth.
    void Next();
    // Credit and show a win (SendZuanShiNum first, then the pop-up).
    void OpenReward(int CoinNum, const std::string& ImgName);
    // Pop a view in / out (out also deactivates it); Mask and action may be null.
    void CtrlObjScaleBig(engine::Transform* trans, engine::Image* Mask, std::function<void()> action);
    void CtrlObjScaleSmall(engine::Transform* trans, engine::Image* Mask, std::function<void()> action);
    int GetRandPersonalityType(std::span<const int> array, int _total) {
        return lucky::LuckyPicks::GetRandPersonalityType(array, _total);
    }
    template <class T>
    std::optional<std::vector<T>> GetRandom(const std::vector<T>& nums, int count) {
        return lucky::LuckyPicks::GetRandom(nums, count);
    }
    template <class T>
    std::vector<T>& Shuffle(std::vector<T>& list) {
        return lucky::LuckyPicks::Shuffle(list);
    }

    // The pointer handlers of the jump button (also what an injected press reaches).
    void OnPress();
    void OnRelease();

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void LookAds();
    void NextBegin();
    void CloseCollect();
    void Collect();
    void CreatGrid();
    int SmallType();
    int RandX(int Xtype);
    void UpdateStep(int step);
    void UpdatePlayerSpine(const std::string& Name);
    int IsWin();
    void Result();
    void ClosePanel();
    void Arm();
    void Delay(float seconds, std::function<void()> action);
    void PutPlayerOn(Grid& grid);
    void OpenRewardGame(int type);
    engine::Image* MaskOf(engine::GameObject* popup) const;
};
