/*
 * Registers both cell throwers under their class names, so that the component registry can find
 * them by string.
 */
#include "games/gems/GemsComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "games/gems/GemCellThrow.h"

void RegisterGemsComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<DravikGame::CaptureGemCellDestroy>("CaptureGemCellDestroy");
    r.Register<DravikGame::CandyCaptureGemCellDestroy>("CandyCaptureGemCellDestroy");
}
