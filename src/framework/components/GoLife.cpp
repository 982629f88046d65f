/*
 * Schedules its own end: the constructor registers TimeOut under a name, and Start invokes that
 * same name after the delay.
 */
#include "framework/components/GoLife.h"

#include "engine/scene/GameObject.h"

namespace Ostrel::Framework {

GoLife::GoLife() {
    RegisterMethod("TimeOut", [this] { TimeOut(); });
}

void GoLife::Start() {
    Invoke("TimeOut", life);
}

void GoLife::TimeOut() {
    engine::Object::DestroyImmediate(gameObject());
}

}  // namespace Ostrel::Framework
