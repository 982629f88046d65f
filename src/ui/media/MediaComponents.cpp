/*
 * Enters two component types into the engine's single shared registry, each under its bare class
 * name without the namespace.
 */
#include "ui/media/MediaComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/media/HeadImagePro.h"
#include "ui/media/SpriteManager.h"

void RegisterMediaComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<DravikGame::HeadImagePro>("HeadImagePro");
    r.Register<DravikGame::SpriteManager::SpriteLoader>("SpriteLoader");
}
