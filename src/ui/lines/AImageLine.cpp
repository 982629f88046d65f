#include "ui/lines/AImageLine.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "framework/extend/ExtendGameObject.h"
#include "framework/log/Log.h"
#include "framework/values/ValueText.h"

namespace Ostrel::Framework {

namespace {

// The unsigned angle in degrees between two directions (0 when either is zero).
float Angle(engine::Vector3 from, engine::Vector3 to) {
    const float denominator = std::sqrt(engine::Vector3::Dot(from, from) * engine::Vector3::Dot(to, to));
    if (denominator < 1e-15f) return 0.0f;
    const float cosine = std::clamp(engine::Vector3::Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * (180.0f / std::numbers::pi_v<float>);
}

}  // namespace

AImageLine::AImageLine(engine::Vector3 a, engine::Vector3 b, engine::SpritePtr sprite,
                       engine::GameObject* parent)
    : point_a(a), point_b(b) {
    std::string name = "Line ";
    ValueText::Append(name, a.x);
    name += ',';
    ValueText::Append(name, a.y);
    name += "==>";
    ValueText::Append(name, b.x);
    name += ',';
    ValueText::Append(name, b.y);
    engine::GameObject* go = engine::GameObject::Create(std::move(name));
    auto* rect = go->AddComponent<engine::RectTransform>();
    auto* image = go->AddComponent<engine::Image>();
    image->set_sprite(std::move(sprite));
    image->type = engine::Image::Type::Tiled;
    gameObject = go;
    icon = image;
    t = rect;

    const float d = engine::Vector3::Distance(a, b);
    rect->set_anchorMin({0.0f, 0.0f});
    rect->set_anchorMax({0.0f, 0.0f});
    // A segment of no length has no direction to shift along: its pivot stays
    // in the middle instead of becoming infinite.
    rect->set_pivot({0.5f, d > 0.0f ? (diameter * 0.5f) / d : 0.5f});
    ExtendGameObject::M_addChild(parent, go, false);
    rect->set_localPosition(a);

    const engine::Vector3 dir = b - a;
    float angle = Angle(engine::Vector3::up(), dir);
    if (dir.x > 0.0f) angle = -angle;
    rect->set_localRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
    Log::M_info("angle =>", angle);

    _leng = d;
    rect->set_sizeDelta({diameter, 0.0f});
}

void AImageLine::Do(float speed) {
    index += speed;
    float grown = index;
    if (index >= _leng) {
        isOK = true;
        grown = _leng;
    }
    if (auto* rect = t.Get()) rect->set_sizeDelta({diameter, grown});
}

}  // namespace Ostrel::Framework
