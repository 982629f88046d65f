#pragma once
// Static helpers on scene objects for the widgets, panels and mini-games:
// re-parenting, finding children by name or path, destroying children, sizing
// a scroll content to its children, angles, delayed actions (TimeDelay) and
// pointer listeners (IEventTrigger), both added to the object on first use.
// Helpers that need an object throw std::invalid_argument naming the helper
// when it is missing (a script sees that as its error).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Ostrel::Framework {

class ExtendGameObject {
public:
    static void M_addChild(engine::GameObject* _gameObject, engine::GameObject* _child, bool _reset);
    static void M_setParent(engine::GameObject* _gameObject, engine::GameObject* _parent, bool _reset);
    static engine::GameObject* M_findChild(engine::GameObject* _gameObject, std::string_view _childname,
                                           bool _includeinactive);
    template <class T>
    static T* M_findChild(engine::GameObject* _gameObject, std::string_view _childname,
                          bool _includeinactive) {
        for (T* c : Live(_gameObject, "M_findChild")->GetComponentsInChildren<T>(_includeinactive))
            if (c->gameObject()->name() == _childname) return c;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> M_findChildren(engine::GameObject* _gameObject, bool _includeinactive) {
        return Live(_gameObject, "M_findChildren")->GetComponentsInChildren<T>(_includeinactive);
    }
    // None when the path does not resolve (or anything else goes wrong).
    static engine::GameObject* M_findChildByPath(engine::GameObject* _gameObject, std::string_view _path);
    static void M_removeAll(engine::GameObject* _gameObject);
    // Rows of 0 or less change nothing.
    static void M_ScrollBar(engine::GameObject* _gameObject, bool isbool, int rows, int interval);
    static engine::Vector3 M_TouchPosition(engine::GameObject* _gameObject);
    static float M_getAngle(engine::GameObject* _gameObject, engine::Vector3 point);
    static float M_setAngle(engine::GameObject* _gameObject, engine::Vector3 point, bool isAngle);
    static void M_setSize(engine::GameObject* _gameObject, float size);
    static engine::Vector3 M_getToParentPoint(engine::GameObject* _gameObject, engine::GameObject* parent);
    static int M_delay_time_run(engine::GameObject* _gameObject, float dalay,
                                std::function<void()> m_callback);
    static int M_delay_time_run_loop(engine::GameObject* _gameObject, float dalay,
                                     std::function<void()> m_callback, int loop_num);
    static void M_cancel_delay_run(engine::GameObject* _gameObject, int delayId);
    static void M_DestoryAllTimer(engine::GameObject* _gameObject);
    static void M_addEventListener(engine::GameObject* _gameObject, std::string_view e,
                                   std::function<void()> fun);

    // The object itself, or std::invalid_argument naming the helper.
    static engine::GameObject* Live(engine::GameObject* go, const char* helper);
};

}  // namespace Ostrel::Framework
