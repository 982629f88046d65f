/*
 * Copies a template material for each texture change, so the seed and texture set for one image
 * stay out of the template. Loading by name fetches the texture from a bundle first and then takes
 * the same path.
 */
#include "ui/movie/ControlShader.h"

#include "engine/core/Debug.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "resources/bundles/ResourceManager.h"

void ControlShader::ChangeTex(engine::Texture2DPtr texture) {
    if (!mat) {
        engine::Debug::LogError("ControlShader: no material to copy on " + gameObject()->name());
        return;
    }
    m = std::make_shared<engine::Material>(*mat);
    m->SetFloat("_Random", static_cast<float>(engine::Random::Range(1, 100)));
    m->SetTexture("_MainTex", std::move(texture));
    // The copy stays in m even when the object has no Image to show it.
    if (auto* image = GetComponent<engine::Image>()) image->set_material(m);
}

void ControlShader::ChangeTexByLoad(const std::string& abName, const std::string& name) {
    ChangeTex(DravikGame::ResourceManager::Instance().LoadAsset<engine::Texture2D>(abName, name));
}
