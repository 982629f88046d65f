/*
 * Polls the input each frame and turns a press that hits something into a script call with the
 * world point and a slot.
 */
#include "ui/pointer/ClickEffect.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "frame/util/Util.h"

namespace DravikGame {

void ClickEffect::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    engine::Camera* cam = mEffectCam.Get();
    if (cam == nullptr) return;
    const engine::Ray ray = cam->ScreenPointToRay(engine::Input::mousePosition());
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, 1024.0f)) return;
    // Read before the index moves on: index 2 sends 2 and leaves 0. A miss returns earlier and
    // uses up no slot.
    const int slot = mClickEffectIndex;
    mClickEffectIndex = (mClickEffectIndex + 1) % 3;
    Util::CallMethod("ClickEffect", "PlayEffect",
                     {static_cast<double>(hit.point.x), static_cast<double>(hit.point.y),
                      static_cast<double>(hit.point.z), slot});
}

}  // namespace DravikGame
