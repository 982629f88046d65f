/*
 * Makes the jump panel's two components known to the engine by name, binds their template fields
 * to members, and tells it how to copy a platform. The field strings are the keys under which
 * template data reaches the members.
 */
#include "games/lucky/LuckyComponents.h"

#include "engine/scene/ComponentCopies.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SerializedFields.h"
#include "games/lucky/Grid.h"
#include "games/lucky/VekPanel.h"
#include "games/scratch/ScratchCardPanel.h"
#include "games/slots/SlotsPanel.h"
#include "games/wheel/M_Global_LotteryZhuanPan.h"

void RegisterLuckyComponents() {
    engine::ComponentRegistry::Instance().Register<Grid>("Grid");
    engine::ComponentRegistry::Instance().Register<VekPanel>("VekPanel");
    auto& f = engine::SerializedFields::Instance();
    // A new Grid field needs an entry here and, to survive cloning, a line in the copy function
    // below.
    f.Reference("Grid", "gridPos", &Grid::gridPos);
    f.Reference("Grid", "GridImag", &Grid::GridImag);
    f.Reference("Grid", "TypeImg", &Grid::TypeImg);
    f.Reference("Grid", "Playpartent", &Grid::Playpartent);
    f.Value("Grid", "Type", &Grid::Type);
    f.Value("Grid", "Power", &Grid::Power);
    f.Value("Grid", "Xtype", &Grid::Xtype);
    // References pass through the context's Map, while plain numbers are assigned directly.
    // Assigned as they are, the references of a new platform would still point at the source's
    // rectangle and pictures, and Init on the copy would move and redress the source.
    engine::ComponentCopies::Instance().Register<Grid>(
        [](const Grid& from, Grid& to, const engine::CopyContext& c) {
            to.gridPos = c.Map(from.gridPos);
            to.GridImag = c.Map(from.GridImag);
            to.Type = from.Type;
            to.TypeImg = c.Map(from.TypeImg);
            to.Playpartent = c.Map(from.Playpartent);
            to.Power = from.Power;
            to.Xtype = from.Xtype;
        });

    // VekPanel gets references only and no copy function here. Keys match the member names letter
    // for letter, including the lower-case "button" and "slotsPanel".
    const char* v = "VekPanel";
    f.Reference(v, "StepTxt", &VekPanel::StepTxt);
    f.Reference(v, "Player", &VekPanel::Player);
    f.Reference(v, "PlayerPos", &VekPanel::PlayerPos);
    f.Reference(v, "Origin", &VekPanel::Origin);
    f.Reference(v, "GridParent", &VekPanel::GridParent);
    f.Reference(v, "CloseBtn", &VekPanel::CloseBtn);
    f.Reference(v, "GameOver", &VekPanel::GameOver);
    f.Reference(v, "button", &VekPanel::button);
    f.Reference(v, "Fill", &VekPanel::Fill);
    f.Reference(v, "ZhuanPanel", &VekPanel::ZhuanPanel);
    f.Reference(v, "slotsPanel", &VekPanel::slotsPanel);
    f.Reference(v, "ScardPanel", &VekPanel::ScardPanel);
    f.Reference(v, "ComRewardPanel", &VekPanel::ComRewardPanel);
    f.Reference(v, "ComRewardBtn", &VekPanel::ComRewardBtn);
    f.Reference(v, "ComRewardTxt", &VekPanel::ComRewardTxt);
    f.Reference(v, "ComRewardImg", &VekPanel::ComRewardImg);
    f.Reference(v, "TryBtn", &VekPanel::TryBtn);
    f.Reference(v, "CloseOverBtn", &VekPanel::CloseOverBtn);
    f.Reference(v, "GameOverImg", &VekPanel::GameOverImg);
}
