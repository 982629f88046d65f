#pragma once
// The scratch card the jump panel opens on a platform of mark 1: the start
// draws one row of the table, nine cells reveal the result under a cover the
// player rubs off (EraseHandler); once the cover is finished the winning cells
// light up and a win goes to the jump panel's reward pop-up.
//
// Draw order: the row pick over the rows' Probability (total 1 + their sum)
// at the start, then the cell layout (ScratchRules) when the card is shown.
//
// Lua calls ("VekMenuCtrl"): "AFEvent"("lucky_scratch_use", award) and, on a
// win, "PlaySound"("scratch_win", false). Not reachable from Lua.
//
// An empty table: opening logs an error and goes on with the next jump.

#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "games/lucky/SmallData.h"
#include "games/scratch/EraseHandler.h"

class VekPanel;

class ScratchCardPanel : public engine::Behaviour {
public:
    engine::Ref<EraseHandler> Erase;
    int RandomNum = 0;
    int ResultCount = 0;
    std::vector<int> Results;
    std::vector<engine::Ref<engine::Image>> Icons;
    std::vector<engine::Ref<engine::SkeletonGraphic>> IconSpines;
    int RewardNum = 0;
    engine::Ref<engine::GameObject> GamePanel;
    engine::Ref<engine::GameObject> CheckPanel;
    engine::Ref<engine::Button> CheckCloseBtn;
    int ResultNum = 0;
    int LoopTimeId = 0;
    std::vector<int> ProbabilityList;
    int AllProbability = 1;
    ScratchCardData DataInfo;
    engine::Ref<engine::Button> SpineBtn;
    engine::Ref<engine::SkeletonGraphic> CardAnim;
    std::vector<ScratchCardData> ScratchCard;
    engine::Ref<VekPanel> vekPanel;

    void InitData(const std::vector<ScratchCardData>& scratchCard);
    void Open();

private:
    void LookAds();
    void LayOutCells();
    void OnCoverFinished();
    void Close();
    void ShowStartView();
    void ShowCardView();
    void Highlights(bool winning);
};
