/*
 * Loads a texture by bundle and asset name and sets it as the main texture of another object's
 * material.
 */
#include "ui/movie/TextureChange.h"

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture2D.h"
#include "frame/util/Util.h"
#include "resources/bundles/ResourceManager.h"

void TextureChange::ChangeTexByLoad(engine::GameObject* go, const std::string& abName,
                                    const std::string& name) {
    auto texture = DravikGame::ResourceManager::Instance().LoadAsset<engine::Texture2D>(abName, name);
    // Tested before go, so a failed load is logged even when there is no object; a missing object,
    // renderer or material is passed over silently.
    if (!texture) {
        Util::Log(" abName is null " + name);
        return;
    }
    if (go == nullptr) return;
    if (auto* r = go->GetComponent<engine::Renderer>())
        if (auto m = r->material()) m->set_mainTexture(std::move(texture));
}
