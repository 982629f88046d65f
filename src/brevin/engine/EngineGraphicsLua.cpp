#include "brevin/engine/EngineGraphicsLua.h"

#include "brevin/core/binder/Class.h"
#include "brevin/engine/EngineValues.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/math/Rect.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/graphics/CanvasScaler.h"
#include "engine/web/DownloadHandler.h"

namespace brevin {

void RegisterEngineGraphics(State& s) {
    using engine::Rect;
    Class<Rect>(s, "", "Rect")
        .Ctor<>()
        .Ctor<float, float, float, float>()
        .Property("x", &Rect::x)
        .Property("y", &Rect::y)
        .Property("width", &Rect::width)
        .Property("height", &Rect::height)
        .Property("center", &Rect::center)
        .Method("Contains", &Rect::Contains);

    using engine::RectTransform;
    Class<RectTransform, engine::Transform>(s, "", "RectTransform")
        .Property("anchorMin", &RectTransform::anchorMin, &RectTransform::set_anchorMin)
        .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::set_anchorMax)
        .Property("pivot", &RectTransform::pivot, &RectTransform::set_pivot)
        .Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::set_anchoredPosition)
        .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::set_sizeDelta)
        .Property("rect", &RectTransform::rect);

    using engine::Camera;
    Class<Camera, engine::Behaviour>(s, "", "Camera")
        .Property("backgroundColor", &Camera::backgroundColor)
        .Property("orthographic", &Camera::orthographic)
        .Property("orthographicSize", &Camera::orthographicSize)
        .Property("fieldOfView", &Camera::fieldOfView)
        .Property("pixelWidth", &Camera::pixelWidth)
        .Property("pixelHeight", &Camera::pixelHeight)
        .Method("Render", &Camera::Render)
        .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint)
        .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint);

    using engine::CanvasScaler;
    Class<CanvasScaler, engine::Behaviour>(s, "", "CanvasScaler")
        .Property("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Property("referenceResolution", &CanvasScaler::referenceResolution)
        .Property("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    // Inside the class table: CanvasScaler.ScreenMatchMode.Expand.
    Enum(s, "CanvasScaler", "ScreenMatchMode")
        .Value("MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight)
        .Value("Expand", CanvasScaler::ScreenMatchMode::Expand)
        .Value("Shrink", CanvasScaler::ScreenMatchMode::Shrink);

    using engine::Texture2D;
    Class<Texture2D>(s, "", "Texture2D")
        .Ctor<int, int>()
        .Property("width", &Texture2D::width)
        .Property("height", &Texture2D::height)
        .Property("name", &Texture2D::name, [](Texture2D& t, std::string n) { t.set_name(std::move(n)); })
        .Property("isReadable", &Texture2D::isReadable)
        .Method("Apply", &Texture2D::Apply)
        .Method("EncodeToPNG", [](const Texture2D& t) { return t.EncodeToPNG(); });

    // A rectangle of a texture; made by Sprite.Create or handed out by members.
    using engine::Sprite;
    Class<Sprite>(s, "", "Sprite")
        .StaticMethod("Create",
                      [](engine::Texture2DPtr texture, const Rect& rect, engine::Vector2 pivot) {
                          return Sprite::Create(std::move(texture), rect, pivot);
                      })
        .Property("name", &Sprite::name, [](Sprite& sp, std::string n) { sp.set_name(std::move(n)); })
        .Property("texture", [](const Sprite& sp) { return sp.texture(); })
        .Property("rect", &Sprite::rect)
        .Property("pivot", &Sprite::pivot);

    using engine::DownloadHandler;
    Class<DownloadHandler>(s, "", "DownloadHandler")
        .Property("data", [](const DownloadHandler& d) { return d.data(); })
        .Property("text", &DownloadHandler::text)
        .Property("isDone", &DownloadHandler::isDone)
        .Property("error", [](const DownloadHandler& d) { return d.error(); });

    using engine::CancellationTokenSource;
    Class<CancellationTokenSource>(s, "", "CancellationTokenSource")
        .Ctor<>()
        .Method("Cancel", &CancellationTokenSource::Cancel)
        .Property("IsCancellationRequested", &CancellationTokenSource::IsCancellationRequested);
}

}  // namespace brevin
