#include "ui/lines/ResetBezierStartEndPoint.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace SenmorGame {

void ResetBezierStartEndPoint::Awake() {
    spline = GetComponentInChildren<engine::BezierSpline>();
    walkerWithSpeed = GetComponentInChildren<engine::BezierWalkerWithSpeed>();
    walkerWithTime = GetComponentInChildren<engine::BezierWalkerWithTime>();
    inited = false;
}

engine::ClickEvent* ResetBezierStartEndPoint::GetOnCompleteEvent() {
    if (auto* w = walkerWithSpeed.Get()) return &w->onPathCompleted;
    if (auto* w = walkerWithTime.Get()) return &w->onPathCompleted;
    return nullptr;
}

void ResetBezierStartEndPoint::ResetStartEndPoint(engine::Vector3 start, engine::Vector3 end) {
    StartPoint = start;
    EndPoint = end;
    inited = true;
    engine::BezierSpline* s = spline.Get();
    if (s == nullptr || s->Count() <= 1) return;
    engine::BezierPoint* first = (*s)[0];
    first->set_position(start);
    engine::Transform* t = first->transform();
    for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->set_localPosition(engine::Vector3::zero());
    (*s)[s->Count() - 1]->set_position(end);
    if (linear) s->ConstructLinearPath();
    s->Refresh();
}

}  // namespace SenmorGame
