/*
 * Registers the slot machine panel under its name and the references its template fills in.
 */
#include "games/slots/SlotsComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SerializedFields.h"
#include "games/lucky/VekPanel.h"
#include "games/slots/SlotsPanel.h"

// The reels are not listed here because SlotsPanel::InitData looks them up under Panel, so that
// reference must be set before InitData runs.
void RegisterSlotsComponents() {
    engine::ComponentRegistry::Instance().Register<SlotsPanel>("SlotsPanel");
    auto& f = engine::SerializedFields::Instance();
    const char* s = "SlotsPanel";
    f.Reference(s, "MachineAnim", &SlotsPanel::MachineAnim);
    f.Reference(s, "Show", &SlotsPanel::Show);
    f.Reference(s, "light", &SlotsPanel::light);
    f.Reference(s, "CloseBtn", &SlotsPanel::CloseBtn);
    f.Reference(s, "SpineBtn", &SlotsPanel::SpineBtn);
    f.Reference(s, "AdsImg", &SlotsPanel::AdsImg);
    f.Reference(s, "Panel", &SlotsPanel::Panel);
    f.Reference(s, "vekPanel", &SlotsPanel::vekPanel);
}
