/*
 * Runs one scratch card from the draw to the reward. InitData stores the table and wires the
 * buttons and the cover; Open shows the start view, and pressing SpineBtn leads to LookAds, which
 * fixes the result before the player sees any cell. A delayed callback then swaps in the card,
 * resets the cover and lays out the cells. When the cover reports that it is finished,
 * OnCoverFinished lights the winners and, one second later, hands over to vekPanel. Both delays
 * share LoopTimeId, which Close cancels.
 */
#include "games/scratch/ScratchCardPanel.h"

#include <cstdio>
#include <string>

#include "engine/core/Debug.h"
#include "framework/extend/ExtendGameObject.h"
#include "games/lucky/VekMenuCtrl.h"
#include "games/lucky/VekPanel.h"
#include "games/scratch/ScratchRules.h"
#include "resources/bundles/ResourceManager.h"

using Ostrel::Framework::ExtendGameObject;

void ScratchCardPanel::InitData(const std::vector<ScratchCardData>& scratchCard) {
    ProbabilityList.clear();
    // The total starts at 1 and grows by each row's weight, so two rows of 30 and 70 give 101.
    // ProbabilityList keeps the table's row order, which lets a picked index address ScratchCard
    // directly.
    AllProbability = 1;
    Results.clear();
    CheckCloseBtn->onClick().AddListener([this] {
        Close();
        if (vekPanel) vekPanel->Next();
    });
    SpineBtn->onClick().AddListener([this] { LookAds(); });
    if (Erase) Erase->eraseFinishEvent = [this] { OnCoverFinished(); };
    ScratchCard = scratchCard;
    for (const auto& row : ScratchCard) {
        AllProbability += row.Probability;
        ProbabilityList.push_back(row.Probability);
    }
}

void ScratchCardPanel::Highlights(bool winning) {
    for (std::size_t j = 0; j < IconSpines.size(); ++j) {
        engine::SkeletonGraphic* spine = IconSpines[j].Get();
        if (spine == nullptr) continue;
        // The size check keeps every spine dark while Results is empty, before a layout or after
        // OnCoverFinished has cleared it.
        const bool on = winning && j < Results.size() && Results[j] == ResultNum;
        spine->gameObject()->SetActive(on);
    }
}

void ScratchCardPanel::ShowStartView() {
    GamePanel->SetActive(false);
    CheckPanel->SetActive(true);
    Highlights(false);
}

void ScratchCardPanel::ShowCardView() {
    GamePanel->SetActive(true);
    CheckPanel->SetActive(false);
    Highlights(false);
}

void ScratchCardPanel::Open() {
    if (ScratchCard.empty()) {
        engine::Debug::LogError("ScratchCardPanel: the scratch card table is empty; the game is skipped");
        Close();
        if (vekPanel) vekPanel->Next();
        return;
    }
    if (CardAnim) {
        CardAnim->SetToSetupPose();
        CardAnim->ClearTracks();
        // The looping track runs until LookAds replaces it with the one-shot "2".
        CardAnim->SetAnimation(0, "1", true);
    }
    ShowStartView();
    SpineBtn->gameObject()->SetActive(true);
    CheckCloseBtn->gameObject()->SetActive(true);
}

void ScratchCardPanel::LookAds() {
    if (ScratchCard.empty()) return;
    // Both buttons go away first, so no second draw or close can be clicked while the card
    // animation runs.
    SpineBtn->gameObject()->SetActive(false);
    CheckCloseBtn->gameObject()->SetActive(false);
    if (CardAnim) {
        CardAnim->SetToSetupPose();
        CardAnim->ClearTracks();
        CardAnim->SetAnimation(0, "2", false);
    }
    const int t = vekPanel ? vekPanel->GetRandPersonalityType(ProbabilityList, AllProbability)
                           : lucky::LuckyPicks::GetRandPersonalityType(ProbabilityList, AllProbability);
    DataInfo = ScratchCard[static_cast<std::size_t>(t)];
    // The table counts icons from 1 and the cells from 0: scratchIcon 3 becomes icon 2. A
    // scratchIcon of 0 becomes -1, and OnCoverFinished treats that row as a loss.
    ResultNum = DataInfo.scratchIcon - 1;
    ResultCount = DataInfo.ScratchCardNum;
    RewardNum = DataInfo.ScratchCardAward;
    engine::Debug::Log("奖励图标ID:" + std::to_string(ResultNum) +
                       "+奖励图标数目:" + std::to_string(ResultCount) +
                       "+奖励多少:" + std::to_string(RewardNum) + "+奖励类型：" + std::to_string(t));
    LoopTimeId = ExtendGameObject::M_delay_time_run(gameObject(), 2.167f, [this] {
        ShowCardView();
        if (Erase) Erase->Init();
        LayOutCells();
    });
}

void ScratchCardPanel::LayOutCells() {
    Results = lucky::ScratchRules::LayOut(ResultNum, ResultCount);
    RandomNum = lucky::ScratchRules::kCells - ResultCount;
    auto& res = DravikGame::ResourceManager::Instance();
    // The shorter list sets the end, so a template with fewer images than cells is filled as far
    // as it goes.
    for (std::size_t j = 0; j < Icons.size() && j < Results.size(); ++j) {
        engine::Image* icon = Icons[j].Get();
        if (icon == nullptr) continue;
        icon->set_sprite(
            res.GetAtlasSprite("vekmenu", "ScratchCardAtlas", "3_" + std::to_string(Results[j])));
        icon->SetNativeSize();
    }
}

void ScratchCardPanel::OnCoverFinished() {
    // The winners must be lit now, because Highlights compares against Results and the callback
    // below empties it.
    if (ResultCount > 0) Highlights(true);
    LoopTimeId = ExtendGameObject::M_delay_time_run(gameObject(), 1.0f, [this] {
        Results.clear();
        lucky::VekMenuCtrl::Call("AFEvent", {"lucky_scratch_use", std::to_string(DataInfo.ScratchCardAward)});
        if (DataInfo.scratchIcon <= 0) {
            if (vekPanel) vekPanel->Next();
        } else {
            lucky::VekMenuCtrl::Call("PlaySound", {"scratch_win", false});
            if (vekPanel) vekPanel->OpenReward(DataInfo.ScratchCardAward, DataInfo.Icon);
        }
        Close();
    });
}

void ScratchCardPanel::Close() {
    ExtendGameObject::M_cancel_delay_run(gameObject(), LoopTimeId);
    if (!vekPanel) return;
    // The shrink may outlive the panel, so the callback holds a Ref and checks it instead of using
    // this.
    engine::Ref<ScratchCardPanel> self(this);
    vekPanel->CtrlObjScaleSmall(transform(), nullptr, [self] {
        if (ScratchCardPanel* p = self.Get()) p->ShowStartView();
    });
}
