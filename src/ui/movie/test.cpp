/*
 * Builds one combined texture on the CPU, pixel by pixel, and then hands it to the object's own
 * raw image.
 */
#include "ui/movie/test.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

void test::Start() {
    // Replaces any reference set by the template or by a copy.
    m_rawImage = GetComponent<engine::RawImage>();
    auto target = std::make_shared<engine::Texture2D>(1024, 1024);
    for (const auto& tex : texslist) {
        if (!tex) continue;
        // Leaves room for the offset of 100: a texture 1000 wide is cut to 924 columns, filling x
        // 100 to 1023.
        const int w = std::min(tex->width(), target->width() - 100);
        const int h = std::min(tex->height(), target->height());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) target->SetPixel(100 + x, y, tex->GetPixel(x, y));
    }
    // One upload after all the writes; SetPixel alone does not change what is drawn.
    target->Apply();
    engine::RawImage* raw = m_rawImage.Get();
    if (raw == nullptr) return;
    raw->set_texture(target);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform()))
        rect->set_sizeDelta({static_cast<float>(target->width()), static_cast<float>(target->height())});
}
