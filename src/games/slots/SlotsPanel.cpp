/*
 * Drives the slot machine through coroutines and a per-frame scroll. InitData finds the reels and
 * derives the weights, open resets the machine, and LookAds draws the outcome before it starts the
 * reels one after another. From then on Update moves each strip, puts the drawn row on the S strip
 * before its last pass and starts StopRoutine when the third reel rests. The drawn outcome is
 * shared through result, Is_win and ResultInfo.
 */
#include "games/slots/SlotsPanel.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/math/Convert.h"
#include "engine/random/Random.h"
#include "engine/routine/YieldInstruction.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Text.h"
#include "framework/values/ValueText.h"
#include "games/lucky/VekMenuCtrl.h"
#include "games/lucky/VekPanel.h"
#include "resources/bundles/ResourceManager.h"

using Ostrel::Framework::ValueText;

void SlotsPanel::InitData(const std::vector<::SlotsInfo>& slot_config) {
    Slot_list.clear();
    for (int n = 1; n <= 3; ++n) {
        Slots reel;
        engine::Transform* panel = Panel->transform();
        reel.H_obj = panel->Find("H_" + std::to_string(n));
        reel.S_obj = panel->Find("S_" + std::to_string(n));
        auto imageOf = [](engine::Transform* strip) -> engine::Image* {
            engine::Transform* one = strip ? strip->Find("1") : nullptr;
            return one ? one->gameObject()->GetComponent<engine::Image>() : nullptr;
        };
        // A missing strip is only logged. The reel is still added with null references, which
        // keeps the indices in line with result; ShowRow, Bounce and Update each skip what is
        // null.
        if (!reel.H_obj || !reel.S_obj)
            engine::Debug::LogError("SlotsPanel: the reel area has no strips H_" + std::to_string(n) +
                                    " and S_" + std::to_string(n));
        reel.H_image.push_back(imageOf(reel.H_obj.Get()));
        reel.S_image.push_back(imageOf(reel.S_obj.Get()));
        Slot_list.push_back(std::move(reel));
    }
    CloseBtn->onClick().AddListener([this] {
        Close();
        if (vekPanel) vekPanel->Next();
    });
    SpineBtn->onClick().AddListener([this] { Spin(); });
    SlotsInfo = slot_config;
    // The weights follow the row order of SlotsInfo, and Draw returns indices into that table, so
    // both must be set together.
    weights_ = lucky::SlotsRules::WeightsOf(SlotsInfo);
    probability = weights_.probability;
    wheel1 = weights_.wheel[0];
    wheel2 = weights_.wheel[1];
    wheel3 = weights_.wheel[2];
    if (!SlotsInfo.empty()) {
        ResultInfo = SlotsInfo.front();
        std::array<int, 3> loss{};
        // This search is the fallback Draw uses after its last redraw. Running it here reports an
        // unsuitable table at load time; the combination found is not used.
        if (!lucky::SlotsRules::FirstReachableLoss(SlotsInfo, weights_, loss))
            engine::Debug::LogError(
                "SlotsPanel: the per-reel weights reach no losing combination; a loss will show three of a "
                "kind "
                "and credit nothing");
    }
}

void SlotsPanel::open() {
    if (SlotsInfo.empty()) {
        engine::Debug::LogError("SlotsPanel: the slots table is empty; the game is skipped");
        Close();
        if (vekPanel) vekPanel->Next();
        return;
    }
    StartCoroutine(OpenRoutine());
}

void SlotsPanel::PlayMachine(const char* name, bool loop, const char* then) {
    engine::SkeletonGraphic* anim = MachineAnim.Get();
    if (anim == nullptr) return;
    anim->SetToSetupPose();
    anim->ClearTracks();
    anim->SetAnimation(0, name, loop);
    if (then != nullptr) anim->AddAnimation(0, then, true);
}

engine::Routine SlotsPanel::OpenRoutine() {
    // The buttons stay disabled until the machine has had 0.3 seconds to appear, so a spin cannot
    // start on a half-open panel.
    CloseBtn->set_interactable(false);
    SpineBtn->set_interactable(false);
    Show->SetActive(false);
    Panel->SetActive(false);
    // The symbols are chosen while Panel is hidden, so the player does not see the old ones
    // change.
    for (auto& reel : Slot_list) {
        RandomSymbols(reel.H_image);
        RandomSymbols(reel.S_image);
        reel.RollNum = 0;
        reel.IsBegin = false;
    }
    LookVideo = false;
    RollNum = 4;
    RollSize = 24.0f;
    // The scroll range must stay a multiple of RollSize on both sides of 0: 240 / 24 is ten steps,
    // so a strip lands on exactly 0, which Update tests for.
    BeginPos = 240.0f;
    EndPos = -240.0f;
    result.clear();
    if (MachineAnim) MachineAnim->gameObject()->SetActive(true);
    PlayMachine("1", false, "2");
    co_yield engine::WaitForSeconds(0.3f);
    Show->SetActive(true);
    Panel->SetActive(true);
    CloseBtn->set_interactable(true);
    SpineBtn->set_interactable(true);
}

void SlotsPanel::ShowRow(engine::Image* image, const ::SlotsInfo& row) {
    if (image == nullptr) return;
    if (engine::Transform* text = image->transform()->Find("Text"))
        if (auto* t = text->gameObject()->GetComponent<engine::Text>())
            t->set_text("X" + ValueText::GroupedInteger(row.rewardnum));
    image->set_sprite(
        DravikGame::ResourceManager::Instance().GetAtlasSprite("vekmenu", "CoinAtlas", row.icon));
}

void SlotsPanel::RandomSymbols(const std::vector<engine::Ref<engine::Image>>& images) {
    for (const auto& image : images) {
        // The row is drawn before ShowRow checks the image, so a missing image still uses up one
        // draw and the random sequence stays the same.
        const int row = engine::Random::Range(0, static_cast<int>(SlotsInfo.size()));
        if (SlotsInfo.empty()) return;
        ShowRow(image.Get(), SlotsInfo[static_cast<std::size_t>(row)]);
    }
}

void SlotsPanel::ResultSymbol(std::size_t reel) {
    // Nothing is shown while result is empty, as it is between open and the draw.
    if (reel >= result.size() || Slot_list[reel].S_image.empty()) return;
    ShowRow(Slot_list[reel].S_image.front().Get(), SlotsInfo[static_cast<std::size_t>(result[reel])]);
}

void SlotsPanel::Spin() {
    StartCoroutine(LookAds());
}

// Moves the strip to y and back to 0, 0.1 seconds each way, then calls done. Ending on 0 matters
// because the scroll counts its steps from there. A null strip returns without calling done, so
// such a reel never gets IsBegin.
void SlotsPanel::Bounce(engine::Transform* strip, float y, std::function<void()> done) {
    if (strip == nullptr) return;
    engine::Ref<engine::Transform> ref(strip);
    auto moveY = [](engine::Transform* t, float to) {
        const engine::Vector3 p = t->localPosition();
        return engine::Tweens::LocalMove(t, {p.x, to, p.z}, 0.1f);
    };
    moveY(strip, y)->OnComplete([ref, moveY, done] {
        // The strip may be gone when the first tween ends, so it is looked up again through the
        // Ref.
        if (engine::Transform* t = ref.Get()) moveY(t, 0.0f)->OnComplete(done);
    });
}

engine::Routine SlotsPanel::LookAds() {
    PlayMachine("3", false, nullptr);
    SpineBtn->gameObject()->SetActive(false);
    CloseBtn->gameObject()->SetActive(false);
    for (auto& reel : Slot_list) reel.RollNum = 0;
    engine::Debug::Log("继续");
    result.clear();
    const auto outcome = lucky::SlotsRules::Draw(SlotsInfo, weights_);
    Is_win = outcome.win;
    if (outcome.win) ResultInfo = SlotsInfo[static_cast<std::size_t>(outcome.row)];
    // The result must be complete before any reel begins, because Update reads it through
    // ResultSymbol.
    result.assign(outcome.result.begin(), outcome.result.end());
    lucky::VekMenuCtrl::Call("PlaySound", {"slots_spin", true});
    for (std::size_t i = 0; i < Slot_list.size(); ++i) {
        // The wait comes before each reel, so they are nudged at about 0.3, 0.6 and 0.9 seconds
        // and start to scroll some 0.2 seconds later, when the bounce is over.
        co_yield engine::WaitForSeconds(0.3f);
        Bounce(Slot_list[i].S_obj.Get(), 30.0f, [this, i] {
            if (i < Slot_list.size()) Slot_list[i].IsBegin = true;
        });
    }
}

void SlotsPanel::Update() {
    for (std::size_t i = 0; i < Slot_list.size(); ++i) {
        Slots& reel = Slot_list[i];
        if (!reel.IsBegin) continue;
        engine::Transform* h = reel.H_obj.Get();
        engine::Transform* s = reel.S_obj.Get();
        if (h == nullptr || s == nullptr) continue;
        engine::Vector3 hp = h->localPosition();
        if (hp.y <= EndPos) {
            // Only the H strip counts wraps, and it is handled before S, so the tests on RollNum
            // below already see this frame's wrap.
            reel.RollNum += 1;
            RandomSymbols(reel.H_image);
            // A wrap takes a whole frame without a step, so one cycle is 21 frames: twenty steps
            // of 24 and the jump back.
            hp.y = BeginPos;
        } else {
            hp.y -= RollSize;
        }
        h->set_localPosition({hp.x, hp.y, 0.0f});
        engine::Vector3 sp = s->localPosition();
        if (sp.y <= EndPos) {
            // With H starting at 240 and S at 0, S wraps in frames 11, 32, 53 and 74, when RollNum
            // is 0, 1, 2 and 3. The fourth wrap therefore loads the drawn row, and S brings it
            // down to 0 in frame 84, just as H makes RollNum 4.
            if (reel.RollNum < RollNum - 1)
                RandomSymbols(reel.S_image);
            else
                ResultSymbol(i);
            sp.y = BeginPos;
        } else {
            sp.y -= RollSize;
        }
        s->set_localPosition({sp.x, sp.y, 0.0f});
        // The exact float comparison works because the positions are small whole numbers, which
        // float holds without rounding.
        if (reel.RollNum >= RollNum && sp.y == 0.0f) {
            reel.IsBegin = false;
            Bounce(s, -80.0f, nullptr);
            // Index 2 is the reel started last, so its stop ends the spin.
            if (i == 2) {
                engine::Debug::Log("转出来结果了+结果:" + ValueText::Of(Is_win) + "ID+" +
                                   ValueText::Of(ResultInfo.rewardid) +
                                   "+RewardNum:" + ValueText::Of(ResultInfo.rewardnum));
                StartCoroutine(StopRoutine());
            }
        }
    }
}

engine::Routine SlotsPanel::StopRoutine() {
    // This leaves time for the last reel's bounce, which takes 0.2 seconds.
    co_yield engine::WaitForSeconds(0.3f);
    lucky::VekMenuCtrl::Call("StopSound", {"slots_spin"});
    // LookAds hid these buttons and OpenRoutine only makes them interactable, so they have to be
    // shown again here for the next opening.
    SpineBtn->gameObject()->SetActive(true);
    CloseBtn->gameObject()->SetActive(true);
    // A loss reports no coins (the row kept from an earlier win is not this spin's).
    lucky::VekMenuCtrl::Call("AFEvent",
                             {"lucky_slots_use", Is_win ? ValueText::Of(ResultInfo.rewardnum) : "0"});
    if (Is_win) {
        lucky::VekMenuCtrl::Call("PlaySound", {"slots_win", false});
        if (vekPanel) vekPanel->OpenReward(engine::convert::ToInt(ResultInfo.rewardnum), ResultInfo.icon);
    } else if (vekPanel) {
        vekPanel->Next();
    }
    Close();
}

void SlotsPanel::Close() {
    if (!vekPanel) return;
    engine::Ref<SlotsPanel> self(this);
    // The parts are hidden only after the shrink has ended, so they stay visible while it plays.
    // Without a vekPanel, Close does nothing.
    vekPanel->CtrlObjScaleSmall(transform(), nullptr, [self] {
        SlotsPanel* p = self.Get();
        if (p == nullptr) return;
        if (p->Show) p->Show->SetActive(false);
        if (p->Panel) p->Panel->SetActive(false);
        if (p->MachineAnim) p->MachineAnim->gameObject()->SetActive(false);
    });
}
