#include "framework/extend/ExtendGameObject.h"

#include <cmath>
#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "framework/extend/TimeDelay.h"
#include "framework/ui/IEventTrigger.h"

namespace Ostrel::Framework {

engine::GameObject* ExtendGameObject::Live(engine::GameObject* go, const char* helper) {
    if (go == nullptr)
        throw std::invalid_argument(std::string("ExtendGameObject.") + helper + ": the object is missing");
    return go;
}

void ExtendGameObject::M_addChild(engine::GameObject* _gameObject, engine::GameObject* _child, bool _reset) {
    M_setParent(_child, _gameObject, _reset);
}

void ExtendGameObject::M_setParent(engine::GameObject* _gameObject, engine::GameObject* _parent,
                                   bool _reset) {
    engine::Transform* t = Live(_gameObject, "M_setParent")->transform();
    t->SetParent(Live(_parent, "M_setParent")->transform(), true);
    if (!_reset) return;
    t->set_localPosition(engine::Vector3::zero());
    t->set_localRotation(engine::Quaternion());
    t->set_localScale(engine::Vector3::one());
    if (auto* rect = dynamic_cast<engine::RectTransform*>(t)) rect->set_anchoredPosition(engine::Vector2());
}

namespace {
engine::GameObject* FindIn(engine::Transform* t, std::string_view name, bool includeInactive) {
    if (!includeInactive && !t->gameObject()->activeInHierarchy()) return nullptr;
    if (t->gameObject()->name() == name) return t->gameObject();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* found = FindIn(t->GetChild(i), name, includeInactive)) return found;
    return nullptr;
}
}  // namespace

engine::GameObject* ExtendGameObject::M_findChild(engine::GameObject* _gameObject,
                                                  std::string_view _childname, bool _includeinactive) {
    return FindIn(Live(_gameObject, "M_findChild")->transform(), _childname, _includeinactive);
}

engine::GameObject* ExtendGameObject::M_findChildByPath(engine::GameObject* _gameObject,
                                                        std::string_view _path) {
    try {
        if (_gameObject == nullptr) return nullptr;
        engine::Transform* found = _gameObject->transform()->Find(_path);
        return found != nullptr ? found->gameObject() : nullptr;
    } catch (...) {
        return nullptr;
    }
}

void ExtendGameObject::M_removeAll(engine::GameObject* _gameObject) {
    engine::Transform* t = Live(_gameObject, "M_removeAll")->transform();
    for (int i = t->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(t->GetChild(i)->gameObject());
}

void ExtendGameObject::M_ScrollBar(engine::GameObject* _gameObject, bool isbool, int rows, int interval) {
    engine::Transform* t = Live(_gameObject, "M_ScrollBar")->transform();
    if (rows <= 0) return;  // no rows: nothing to size by
    auto* content = dynamic_cast<engine::RectTransform*>(t);
    if (content == nullptr)
        throw std::invalid_argument("ExtendGameObject.M_ScrollBar: the object has no UI rectangle");
    const int n = t->childCount();
    const int k = (n + rows - 1) / rows;
    engine::Vector2 sum;
    for (int i = 0; i < k; ++i) {
        if (auto* child = dynamic_cast<engine::RectTransform*>(t->GetChild(i))) sum += child->sizeDelta();
        sum += engine::Vector2(static_cast<float>(interval), static_cast<float>(interval));
    }
    engine::Vector2 size = content->sizeDelta();
    if (isbool)
        size.x = sum.x;
    else
        size.y = sum.y;
    content->set_sizeDelta(size);
}

engine::Vector3 ExtendGameObject::M_TouchPosition(engine::GameObject*) {
    return engine::Input::mousePosition();
}

float ExtendGameObject::M_getAngle(engine::GameObject*, engine::Vector3 point) {
    const float len = point.magnitude();
    float angle = 0.0f;
    if (len > 1e-15f) {
        float c = point.y / len;  // dot with (0, 1, 0) over the lengths
        c = std::fmax(-1.0f, std::fmin(1.0f, c));
        angle = std::acos(c) * 57.29578f;
    }
    return point.x > 0.0f ? -angle : angle;
}

float ExtendGameObject::M_setAngle(engine::GameObject* _gameObject, engine::Vector3 point, bool isAngle) {
    engine::Transform* t = Live(_gameObject, "M_setAngle")->transform();
    if (isAngle) {
        t->set_localEulerAngles(point);
        return point.z;
    }
    const float angle = M_getAngle(_gameObject, point);
    t->set_localEulerAngles(engine::Vector3(0.0f, 0.0f, angle));
    return angle;
}

void ExtendGameObject::M_setSize(engine::GameObject* _gameObject, float size) {
    auto* rect = dynamic_cast<engine::RectTransform*>(Live(_gameObject, "M_setSize")->transform());
    if (rect == nullptr)
        throw std::invalid_argument("ExtendGameObject.M_setSize: the object has no UI rectangle");
    rect->set_sizeDelta(engine::Vector2(size, size));
}

engine::Vector3 ExtendGameObject::M_getToParentPoint(engine::GameObject* _gameObject,
                                                     engine::GameObject* parent) {
    const engine::Vector3 world = Live(_gameObject, "M_getToParentPoint")->transform()->position();
    return Live(parent, "M_getToParentPoint")->transform()->InverseTransformPoint(world);
}

namespace {
TimeDelay* DelayOf(engine::GameObject* go) {
    if (auto* d = go->GetComponent<TimeDelay>()) return d;
    auto* d = go->AddComponent<TimeDelay>();
    if (d == nullptr) throw std::invalid_argument("ExtendGameObject: the object is being destroyed");
    return d;
}
}  // namespace

int ExtendGameObject::M_delay_time_run(engine::GameObject* _gameObject, float dalay,
                                       std::function<void()> m_callback) {
    return DelayOf(Live(_gameObject, "M_delay_time_run"))->delay_time_run(dalay, std::move(m_callback));
}

int ExtendGameObject::M_delay_time_run_loop(engine::GameObject* _gameObject, float dalay,
                                            std::function<void()> m_callback, int loop_num) {
    return DelayOf(Live(_gameObject, "M_delay_time_run_loop"))
        ->delay_time_run_loop(dalay, std::move(m_callback), loop_num);
}

void ExtendGameObject::M_cancel_delay_run(engine::GameObject* _gameObject, int delayId) {
    if (delayId == -1) return;
    DelayOf(Live(_gameObject, "M_cancel_delay_run"))->cancel_delay_run(delayId);
}

void ExtendGameObject::M_DestoryAllTimer(engine::GameObject* _gameObject) {
    if (auto* d = Live(_gameObject, "M_DestoryAllTimer")->GetComponent<TimeDelay>()) d->Clear();
}

void ExtendGameObject::M_addEventListener(engine::GameObject* _gameObject, std::string_view e,
                                          std::function<void()> fun) {
    IEventTrigger* trigger = IEventTrigger::Get(Live(_gameObject, "M_addEventListener"));
    IEventTrigger::VoidDelegate* slot = e == "onDown"   ? &trigger->onDown
                                        : e == "onDrag" ? &trigger->onDrag
                                        : e == "onUp"   ? &trigger->onUp
                                                        : nullptr;
    if (slot == nullptr) return;
    *slot = [fun](engine::GameObject*, engine::BaseEventData*) {
        if (fun) fun();
    };
}

}  // namespace Ostrel::Framework
