/*
 * Awake takes the material and Update writes the offset to it; without a renderer only the offset
 * advances.
 */
#include "ui/anim/ScrollUV.h"

#include "engine/graphics/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

void ScrollUV::Awake() {
    if (auto* r = GetComponent<engine::Renderer>()) _mat = r->material();
}

void ScrollUV::Update() {
    offset += speed * engine::Time::deltaTime();
    // The excess is dropped: 0.995 plus 0.01 gives 0, not 0.005.
    if (offset >= 1.0f) offset = 0.0f;
    if (_mat) _mat->SetVector("_MainTex_ST", engine::Vector4(1.0f, 1.0f, 0.0f, offset));
}
