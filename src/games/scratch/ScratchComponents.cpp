/*
 * Makes the scratch card's two components known to the engine by name, lists the fields that
 * templates may fill in, and tells the engine how to copy an EraseHandler. The field list and the
 * copy function name the same seven EraseHandler fields, so a new template field needs a line in
 * both.
 */
#include "games/scratch/ScratchComponents.h"

#include "engine/scene/ComponentCopies.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SerializedFields.h"
#include "games/lucky/VekPanel.h"
#include "games/scratch/EraseHandler.h"
#include "games/scratch/ScratchCardPanel.h"

void RegisterScratchComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<ScratchCardPanel>("ScratchCardPanel");
    r.Register<EraseHandler>("EraseHandler");
    auto& f = engine::SerializedFields::Instance();
    // The strings are the keys under which the fields are registered, so renaming a C++ member
    // alone leaves its key unchanged.
    const char* s = "ScratchCardPanel";
    f.Reference(s, "Erase", &ScratchCardPanel::Erase);
    f.ReferenceList(s, "Icons", &ScratchCardPanel::Icons);
    f.ReferenceList(s, "IconSpines", &ScratchCardPanel::IconSpines);
    f.Reference(s, "GamePanel", &ScratchCardPanel::GamePanel);
    f.Reference(s, "CheckPanel", &ScratchCardPanel::CheckPanel);
    f.Reference(s, "CheckCloseBtn", &ScratchCardPanel::CheckCloseBtn);
    f.Reference(s, "SpineBtn", &ScratchCardPanel::SpineBtn);
    f.Reference(s, "CardAnim", &ScratchCardPanel::CardAnim);
    f.Reference(s, "vekPanel", &ScratchCardPanel::vekPanel);
    const char* e = "EraseHandler";
    f.Value(e, "brushRadius", &EraseHandler::brushRadius);
    f.Value(e, "finishPercent", &EraseHandler::finishPercent);
    f.Value(e, "drawOffset", &EraseHandler::drawOffset);
    f.Value(e, "AnimOffsetX", &EraseHandler::AnimOffsetX);
    f.Value(e, "AnimOffsetY", &EraseHandler::AnimOffsetY);
    f.Reference(e, "mainCamera", &EraseHandler::mainCamera);
    f.Reference(e, "finger", &EraseHandler::finger);
    // A copy is a fresh cover over the same texture: it finds its own image when it wakes.
    engine::ComponentCopies::Instance().Register<EraseHandler>(
        [](const EraseHandler& from, EraseHandler& to, const engine::CopyContext& c) {
            // Only the configured values are taken over. Events and the isInit and isFinish flags
            // are not copied here, so a copy does not inherit the source's listeners or progress
            // through this function.
            to.brushRadius = from.brushRadius;
            to.finishPercent = from.finishPercent;
            to.drawOffset = from.drawOffset;
            to.AnimOffsetX = from.AnimOffsetX;
            to.AnimOffsetY = from.AnimOffsetY;
            // References go through the copy context rather than being assigned directly, unlike
            // the plain values above.
            to.mainCamera = c.Map(from.mainCamera);
            to.finger = c.Map(from.finger);
        });
}
