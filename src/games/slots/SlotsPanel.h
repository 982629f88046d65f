#pragma once
// The three-reel slot machine the jump panel opens on a platform of mark 2.
// One spin per opening: the outcome is drawn when the spin button is pressed
// (SlotsRules, whose header gives the draw order; the symbols shown while the
// reels roll are one more draw per symbol image, a row in [0, rows)), the
// reels scroll 24 units per frame and come to rest on the drawn rows, a win
// goes to the jump panel's reward pop-up, then the machine closes.
//
// Lua calls ("VekMenuCtrl"): "PlaySound"("slots_spin", true) when the reels
// start; "StopSound"("slots_spin") and "AFEvent"("lucky_slots_use", amount)
// when they have stopped ("0" for a loss, the row's coins as text for a win);
// "PlaySound"("slots_win", false) on a win. Not reachable from Lua.
//
// An empty table: opening logs an error and goes on with the next jump.

#include <string>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/widgets/Button.h"
#include "games/lucky/SmallData.h"
#include "games/slots/Slots.h"
#include "games/slots/SlotsRules.h"

class VekPanel;

class SlotsPanel : public engine::Behaviour {
public:
    float BeginPos = 240.0f;
    float EndPos = -240.0f;
    std::vector<Slots> Slot_list;
    int RollNum = 4;
    float RollSize = 24.0f;
    std::vector<int> probability;
    std::vector<int> wheel1, wheel2, wheel3;
    std::vector<int> result;
    bool Is_win = false;
    ::SlotsInfo ResultInfo;
    bool LookVideo = false;
    engine::Ref<engine::SkeletonGraphic> MachineAnim;
    engine::Ref<engine::GameObject> Show;
    engine::Ref<engine::GameObject> light;
    engine::Ref<engine::Button> CloseBtn;
    engine::Ref<engine::Button> SpineBtn;
    engine::Ref<engine::GameObject> AdsImg;
    engine::Ref<engine::GameObject> Panel;
    std::vector<::SlotsInfo> SlotsInfo;
    engine::Ref<VekPanel> vekPanel;

    void InitData(const std::vector<::SlotsInfo>& slot_config);
    void open();

protected:
    void Update() override;

private:
    engine::Routine OpenRoutine();
    engine::Routine LookAds();
    engine::Routine StopRoutine();
    void Spin();
    void Close();
    void CloseClick() {}
    void RandomSymbols(const std::vector<engine::Ref<engine::Image>>& images);
    void ShowRow(engine::Image* image, const ::SlotsInfo& row);
    void ResultSymbol(std::size_t reel);
    void PlayMachine(const char* name, bool loop, const char* then);
    void Bounce(engine::Transform* strip, float y, std::function<void()> done);

    lucky::SlotsRules::Weights weights_;
};
