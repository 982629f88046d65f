/*
 * Looks up, clears, captures and measures objects of the scene. The lookups all end in one search
 * from a transform and answer null when a link on the way is missing, whereas the match mode
 * setter, the camera capture and the click conversion throw on missing input. The click conversion
 * takes its camera from a resolver held in this file, so the resolver has to be installed before a
 * click that needs a camera is converted.
 */
#include "frame/util/Util.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/io/File.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/graphics/CanvasScaler.h"

// --- Scene ----------------------------------------------------------------------

engine::GameObject* Util::Child(const engine::Transform* go, std::string_view subnode) {
    if (go == nullptr) return nullptr;
    const engine::Transform* found = go->Find(subnode);
    return found ? found->gameObject() : nullptr;
}

engine::GameObject* Util::Child(const engine::GameObject* go, std::string_view subnode) {
    return go ? Child(go->transform(), subnode) : nullptr;
}

// Searches from the parent, so the name is matched among the siblings. An object without a parent
// passes null on, which `Child` answers with null.
engine::GameObject* Util::Peer(const engine::Transform* go, std::string_view subnode) {
    return go ? Child(go->parent(), subnode) : nullptr;
}

engine::GameObject* Util::Peer(const engine::GameObject* go, std::string_view subnode) {
    return go ? Peer(go->transform(), subnode) : nullptr;
}

void Util::ClearChild(const engine::Transform* go) {
    if (go == nullptr) return;
    // Counting down keeps the indices still to visit valid, even if a destroyed child should leave
    // the list at once.
    for (int i = go->childCount() - 1; i >= 0; --i) engine::Object::Destroy(go->GetChild(i)->gameObject());
}

void Util::SetScreenMatchMode(engine::CanvasScaler* scaler, int mode) {
    if (scaler == nullptr) throw std::invalid_argument("SetScreenMatchMode: no canvas scaler");
    scaler->screenMatchMode = static_cast<engine::CanvasScaler::ScreenMatchMode>(mode);
}

std::shared_ptr<engine::Texture2D> Util::CaptureCamera(engine::Camera* camera, engine::Rect rect,
                                                       const std::string& filepath) {
    if (camera == nullptr) throw std::invalid_argument("CaptureCamera: no camera");
    // A script's rectangle is checked before it becomes whole pixels: a value that is not finite,
    // or a size beyond the largest texture, has no picture to give.
    constexpr float kLargestSide = 16384.0f;
    // NaN compares false with each limit below and would slip past them, so finiteness is tested
    // on its own.
    const bool finite = std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.width) &&
                        std::isfinite(rect.height);
    if (!finite || rect.width > kLargestSide || rect.height > kLargestSide ||
        std::fabs(rect.x) > kLargestSide || std::fabs(rect.y) > kLargestSide)
        throw std::invalid_argument("CaptureCamera: the rectangle must be finite and at most 16384 pixels");
    // Fractions are cut off and the floor of 1 keeps the texture from being empty: a width of
    // 300.9 gives 300, and 0.5 gives 1.
    const int width = std::max(1, static_cast<int>(rect.width));
    const int height = std::max(1, static_cast<int>(rect.height));
    auto target = std::make_shared<engine::RenderTexture>(width, height, 0);
    camera->set_targetTexture(target);
    camera->Render();
    // `GetPixel` is read only after the render, with the target made the active one.
    engine::RenderTexture::set_active(target);

    auto texture = std::make_shared<engine::Texture2D>(width, height);
    const int left = static_cast<int>(rect.x);
    const int bottom = static_cast<int>(rect.y);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            engine::Color32 c = target->GetPixel(left + x, bottom + y);
            c.a = 255;  // an RGB texture
            texture->SetPixel(x, y, c);
        }
    }
    texture->Apply();

    // Both places that were pointed at the target are cleared before the local reference to it is
    // dropped.
    camera->set_targetTexture(nullptr);
    engine::RenderTexture::set_active(nullptr);
    target.reset();

    // The file is written after the camera has been released, so a failed write throws without
    // leaving the camera bound to the target.
    std::string error;
    if (!engine::File::WriteAllBytes(filepath, texture->EncodeToPNG(), &error))
        throw std::runtime_error("CaptureCamera: " + error);
    return texture;
}

namespace {
// The resolver is built on first use, so it can be set while other statics are still being
// initialised. The function returns a reference, which lets the setter replace the stored value.
Util::UiCameraResolver& UiCamera() {
    static Util::UiCameraResolver resolver;
    return resolver;
}
}  // namespace

void Util::SetUiCameraResolver(UiCameraResolver resolver) {
    UiCamera() = std::move(resolver);
}

engine::Vector3 Util::GetClickPos(const engine::Transform* trans, engine::Vector3 screenPosition,
                                  const engine::Transform*) {
    // A null object, a missing parent or grandparent and a grandparent without a UI rectangle all
    // give null here, because `dynamic_cast` passes null through; one test then covers them. The
    // result is in that grandparent's local space, with z at 0.
    const engine::Transform* parent = trans ? trans->parent() : nullptr;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(parent ? parent->parent() : nullptr);
    if (rect == nullptr)
        throw std::invalid_argument("GetClickPos: the object has no UI rectangle two levels up");
    // The first `UiCamera()` tests whether a resolver is set, and the doubled parentheses call it.
    const engine::Camera* camera = UiCamera() ? UiCamera()() : nullptr;
    engine::Vector2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        rect, engine::Vector2(screenPosition.x, screenPosition.y), camera, local);
    return engine::Vector3(local.x, local.y, 0.0f);
}
