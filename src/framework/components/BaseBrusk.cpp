/*
 * Forwards the engine's lifecycle callbacks one to one to the M_on hooks; the overrides are final,
 * so subclasses customise the hooks alone.
 */
#include "framework/components/BaseBrusk.h"

namespace Ostrel::Framework {

void BaseBrusk::Awake() {
    M_onAwake();
}
void BaseBrusk::Start() {
    M_onStart();
}
void BaseBrusk::OnEnable() {
    M_onEnable();
}
void BaseBrusk::OnDisable() {
    M_onDisable();
}
void BaseBrusk::OnDestroy() {
    M_onDestroy();
}
void BaseBrusk::OnApplicationQuit() {
    M_onApplicationQuit();
}
void BaseBrusk::OnApplicationPause(bool paused) {
    M_onApplicationPause(paused);
}

}  // namespace Ostrel::Framework
