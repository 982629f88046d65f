#include "ui/lines/DrawImageLine.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "framework/extend/ExtendGameObject.h"

namespace Ostrel::Framework {

void DrawImageLine::Init(const std::vector<engine::Vector3>& points, engine::SpritePtr sprite, float diameter,
                         float speed) {
    Reset();
    m_speed = speed;
    m_sprite = std::move(sprite);
    m_diameter = diameter;
    try {
        for (std::size_t i = 1; i < points.size(); ++i) {
            auto line = std::make_shared<AImageLine>(points[i - 1], points[i], m_sprite, gameObject());
            line->diameter = m_diameter;
            line_queue.push_back(std::move(line));
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Draw a line error ") + e.what());
    }
}

void DrawImageLine::Play(bool isbool) {
    isRun = true;
    if (!Do_line || isbool) _Do();
}

void DrawImageLine::Reset() {
    isRun = false;
    line_queue.clear();
    Do_line.reset();
    ExtendGameObject::M_removeAll(gameObject());
}

void DrawImageLine::_Do() {
    if (line_queue.empty()) {
        Do_line.reset();
        if (callback_over) callback_over();
        return;
    }
    Do_line = line_queue.front();
    line_queue.pop_front();
}

void DrawImageLine::Update() {
    if (!isRun || !Do_line) return;
    if (!Do_line->isOK) {
        Do_line->Do(m_speed);
        return;
    }
    const std::shared_ptr<AImageLine> done = Do_line;
    if (callback_line) callback_line(done->point_a, done->point_b);
    Do_line.reset();
    _Do();
}

}  // namespace Ostrel::Framework
