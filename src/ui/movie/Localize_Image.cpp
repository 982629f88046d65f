/*
 * Chooses a sprite by the global language mode on start and on later enables, and by an explicit
 * index when SelectLanguage is called directly.
 */
#include "ui/movie/Localize_Image.h"

#include "engine/scene/GameObject.h"
#include "frame/settings/AppConst.h"

void Localize_Image::Awake() {
    if (!m_TargetGraphic) m_TargetGraphic = GetComponent<engine::Graphic>();
}

void Localize_Image::Start() {
    mStarted = true;
    SelectLanguage(AppConst::LanguageMode);
}

void Localize_Image::OnEnable() {
    // An enable that comes before Start is skipped, as Start makes the first selection itself.
    if (mStarted) SelectLanguage(AppConst::LanguageMode);
}

void Localize_Image::SelectLanguage(int index) {
    if (m_SelectSprite.empty()) return;
    // With three sprites, index 2 takes the last one, while -1 and 3 both take sprite 0.
    const bool valid = index >= 0 && index < static_cast<int>(m_SelectSprite.size());
    if (engine::Image* img = image())
        img->set_overrideSprite(m_SelectSprite[valid ? static_cast<std::size_t>(index) : 0]);
}
