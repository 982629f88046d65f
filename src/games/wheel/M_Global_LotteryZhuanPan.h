#pragma once
// The eight-slot lucky wheel the jump panel opens on a platform of mark 3.
// Opening draws the winning slot and dresses the slots; the spin turns the
// wheel through a wind-up, a long spin with a random overshoot and a settle
// onto the drawn slot (slot i at 45 × i degrees); a second after the settle
// starts, a win goes to the jump panel's reward pop-up and the wheel closes.
//
// Draw order: the slot pick over the rows' Probability (total 1 + their sum)
// when it opens; the overshoot in [30, 60) at the spin.
//
// Lua calls ("VekMenuCtrl"): "PlaySound"("wheel_spin", true) at the spin,
// "StopSound"("wheel_spin") when it settles, "AFEvent"("lucky_wheel_use",
// coins) and on a win "PlaySound"("wheel_win", false). Not reachable from Lua.
//
// Only eight slots exist: a table of more than eight rows uses its first
// eight, for the display and the weights alike, with a warning. An empty
// table: opening logs an error and goes on with the next jump.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Disposable.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/widgets/Button.h"
#include "games/lucky/SmallData.h"

class VekPanel;

class M_Global_LotteryZhuanPan : public engine::Behaviour {
public:
    static constexpr int kSlots = 8;

    struct itemInfo {
        int count = 0;
        int type = 0;
        std::string icon;
    };

    engine::Ref<engine::Transform> zhuanPanTra;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> spineBtn;
    std::vector<engine::Ref<engine::GameObject>> zhuanPanItems;
    engine::Ref<engine::GameObject> main;
    int curIndex = 0;
    int curTicket = 0;
    std::array<itemInfo, kSlots> itemInfos{};
    std::vector<int> ProbabilityList;
    int AllProbability = 1;
    engine::Ref<engine::GameObject> AdsImg;
    std::vector<WheelData> Wheel;
    engine::Ref<VekPanel> vekPanel;

    void InitData(const std::vector<WheelData>& wheel);
    void Open();

protected:
    void OnDestroy() override;

private:
    void ReqLotteryZhuanPanData();
    void LookAds();
    void ShowPrize();
    void ReqMiniResultFailed();
    void Close();

    engine::Disposable timer_;
};
