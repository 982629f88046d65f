/*
 * Runs one round of the wheel in a fixed order: InitData stores the rows and wires the buttons,
 * Open draws the winner and fills the slots, the spin button starts LookAds, and its tween chain
 * ends in ShowPrize, whose timer hands over to the panel and closes. The result is fixed in
 * curIndex before the wheel moves, so the animation only travels to a slot already drawn. InitData
 * has to run before Open, which finds an empty table otherwise. The tween and timer callbacks hold
 * Refs and look them up again, because the wheel or this component can be destroyed while they are
 * pending.
 */
#include "games/wheel/M_Global_LotteryZhuanPan.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/random/Random.h"
#include "engine/time/GameTimer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "games/lucky/VekMenuCtrl.h"
#include "games/lucky/VekPanel.h"
#include "resources/bundles/ResourceManager.h"

// Listeners are added here, not replaced, so call this once per instance. The weights start over
// from an empty list and a total of 1: rows weighing 10, 20 and 30 give a total of 61.
void M_Global_LotteryZhuanPan::InitData(const std::vector<WheelData>& wheel) {
    ProbabilityList.clear();
    AllProbability = 1;
    closeBtn->onClick().AddListener([this] {
        // Ignored while spinning (the spin button is hidden then).
        if (!spineBtn->gameObject()->activeSelf()) return;
        // The panel moves on before the wheel starts to shrink; ReqMiniResultFailed only closes.
        if (vekPanel) vekPanel->Next();
        ReqMiniResultFailed();
    });
    spineBtn->onClick().AddListener([this] { LookAds(); });
    Wheel = wheel;
    if (Wheel.size() > kSlots) {
        engine::Debug::LogWarning("M_Global_LotteryZhuanPan: the wheel table has " +
                                  std::to_string(Wheel.size()) + " rows; the wheel has " +
                                  std::to_string(kSlots) + " slots, so only the first eight are used");
        // Cutting the table before the weights are summed keeps rows without a slot out of the
        // draw, and keeps Open's index inside itemInfos.
        Wheel.resize(kSlots);
    }
    for (const auto& row : Wheel) {
        AllProbability += row.Probability;
        ProbabilityList.push_back(row.Probability);
    }
}

// Sets curIndex, which LookAds turns into an angle and ShowPrize into a row. The draw needs the
// weights from InitData, and a second call would replace the winner.
void M_Global_LotteryZhuanPan::ReqLotteryZhuanPanData() {
    curIndex = vekPanel ? vekPanel->GetRandPersonalityType(ProbabilityList, AllProbability)
                        : lucky::LuckyPicks::GetRandPersonalityType(ProbabilityList, AllProbability);
}

void M_Global_LotteryZhuanPan::Open() {
    if (Wheel.empty()) {
        engine::Debug::LogError("M_Global_LotteryZhuanPan: the wheel table is empty; the game is skipped");
        // Nothing has been drawn or shown yet, so the wheel closes and the panel goes on without a
        // spin.
        Close();
        if (vekPanel) vekPanel->Next();
        return;
    }
    ReqLotteryZhuanPanData();
    // Clears entries left from an earlier opening. With five rows, slots 5 to 7 then get no sprite
    // and the text "0".
    itemInfos = {};
    for (std::size_t i = 0; i < Wheel.size(); ++i)
        itemInfos[i] = {Wheel[i].WheelNum, Wheel[i].Type, Wheel[i].Icon};
    auto& res = DravikGame::ResourceManager::Instance();
    for (std::size_t i = 0; i < zhuanPanItems.size() && i < itemInfos.size(); ++i) {
        engine::GameObject* item = zhuanPanItems[i].Get();
        if (item == nullptr) continue;
        const itemInfo& info = itemInfos[i];
        if (engine::Transform* icon = item->transform()->Find("icon"))
            if (auto* image = icon->gameObject()->GetComponent<engine::Image>()) {
                // An empty icon name clears the sprite instead of asking the atlas for it.
                image->set_sprite(info.icon.empty() ? nullptr
                                                    : res.GetAtlasSprite("vekmenu", "CoinAtlas", info.icon));
                image->SetNativeSize();
            }
        // A positive count reads like "x5"; zero or less is printed without the "x".
        if (engine::Transform* num = item->transform()->Find("num")) {
            num->gameObject()->SetActive(true);
            if (auto* text = num->gameObject()->GetComponent<engine::Text>())
                text->set_text(info.count > 0 ? "x" + std::to_string(info.count)
                                              : std::to_string(info.count));
        }
        // ShowPrize lights this child on the winning slot, so it is put out here for the next
        // round.
        if (engine::Transform* light = item->transform()->Find("Image"))
            light->gameObject()->SetActive(false);
    }
    main->SetActive(true);
}

// Spins to the slot in curIndex through four chained tweens, each started by the end of the one
// before. It draws no slot itself; only the size of the overshoot is random.
void M_Global_LotteryZhuanPan::LookAds() {
    // Hiding this button prevents a second spin and is also the state the close listener tests.
    spineBtn->gameObject()->SetActive(false);
    closeBtn->gameObject()->SetActive(false);
    lucky::VekMenuCtrl::Call("PlaySound", {"wheel_spin", true});
    // The 1080 adds three full turns. Slot 3 gives 3 * 45 + 1080 = 1215, which rests at 135
    // degrees.
    const float target = static_cast<float>(curIndex * 45 + 1080);
    engine::Transform* wheel = zhuanPanTra.Get();
    const engine::Vector3 now = wheel->localEulerAngles();
    engine::Ref<engine::Transform> ref(wheel);
    engine::Ref<M_Global_LotteryZhuanPan> self(this);
    using engine::RotateMode;
    using engine::Tweens;
    // The wind-up is relative to the present angle, while the later steps use absolute angles, so
    // the wheel ends on the slot wherever it started.
    Tweens::LocalRotate(wheel, now - engine::Vector3(0, 0, 30), 0.3f, RotateMode::FastBeyond360)
        ->OnComplete([ref, self, target] {
            engine::Transform* w = ref.Get();
            if (w == nullptr) return;
            // The upper bound is excluded, so this is 30 to 59 degrees. For slot 3 and a draw of
            // 40 the wheel runs to 1255, comes back to 1205 and settles at 1215.
            const float overshoot = static_cast<float>(engine::Random::Range(30, 60));
            Tweens::LocalRotate(w, {0, 0, target + overshoot}, 3.0f, RotateMode::FastBeyond360)
                ->OnComplete([ref, self, target] {
                    engine::Transform* w2 = ref.Get();
                    if (w2 == nullptr) return;
                    Tweens::LocalRotate(w2, {0, 0, target - 10.0f}, 0.3f, RotateMode::Fast)
                        ->OnComplete([ref, self, target] {
                            engine::Transform* w3 = ref.Get();
                            if (w3 == nullptr) return;
                            // ShowPrize does not wait for this last tenth of a second; it runs as
                            // soon as the tween is started.
                            Tweens::LocalRotate(w3, {0, 0, target}, 0.1f, RotateMode::Fast);
                            if (auto* p = self.Get()) p->ShowPrize();
                        });
                });
        });
}

// curIndex must be a valid row of Wheel here. The range check below concerns the slot objects,
// whose list may be shorter.
void M_Global_LotteryZhuanPan::ShowPrize() {
    const WheelData& row = Wheel[static_cast<std::size_t>(curIndex)];
    const int coins = row.WheelNum;
    if (static_cast<std::size_t>(curIndex) < zhuanPanItems.size())
        if (engine::GameObject* item = zhuanPanItems[static_cast<std::size_t>(curIndex)].Get())
            if (engine::Transform* light = item->transform()->Find("Image"))
                light->gameObject()->SetActive(true);
    // The timer takes copies of the icon and the coins, so it does not depend on the row still
    // being in Wheel a second later.
    const std::string icon = row.Icon;
    lucky::VekMenuCtrl::Call("StopSound", {"wheel_spin"});
    engine::Ref<M_Global_LotteryZhuanPan> self(this);
    timer_ = engine::GameTimer::Once(1.0f, [self, coins, icon] {
        M_Global_LotteryZhuanPan* p = self.Get();
        if (p == nullptr) return;
        p->spineBtn->gameObject()->SetActive(true);
        p->closeBtn->gameObject()->SetActive(true);
        // The event is sent for every finished spin, including one that wins nothing.
        lucky::VekMenuCtrl::Call("AFEvent", {"lucky_wheel_use", std::to_string(coins)});
        // Without a win the panel goes straight on; with one, OpenReward takes over and Next is
        // not called here.
        if (coins <= 0) {
            if (p->vekPanel) p->vekPanel->Next();
        } else {
            lucky::VekMenuCtrl::Call("PlaySound", {"wheel_win", false});
            if (p->vekPanel) p->vekPanel->OpenReward(coins, icon);
        }
        p->Close();
    });
}

void M_Global_LotteryZhuanPan::ReqMiniResultFailed() {
    Close();
}

// The shrinking is done by the panel, so without a vekPanel this does nothing.
void M_Global_LotteryZhuanPan::Close() {
    if (vekPanel) vekPanel->CtrlObjScaleSmall(transform(), nullptr, nullptr);
}

void M_Global_LotteryZhuanPan::OnDestroy() {
    // Cancels a prize step that is still waiting.
    timer_.Dispose();
}
