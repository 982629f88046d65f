/*
 * Records particle sizes in Awake and multiplies them in Start, so the factor applies to the
 * values first found.
 */
#include "ui/anim/ParticleScaler.h"

#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void ParticleScaler::Awake() {
    for (auto* ps : GetComponentsInChildren<engine::ParticleSystem>()) {
        initialSizes.push_back(ps->startSize);
        auto* r = ps->GetComponent<engine::ParticleSystemRenderer>();
        if (r != nullptr) {
            initialSizes.push_back(r->lengthScale);
            initialSizes.push_back(r->velocityScale);
        }
        systems_.push_back({ps, r != nullptr});
    }
}

void ParticleScaler::Start() {
    const engine::Vector3 scale(ScaleSize, ScaleSize, ScaleSize);
    transform()->set_localScale(scale);
    const float m = scale.magnitude();
    std::size_t i = 0;
    for (const Found& f : systems_) {
        const std::size_t at = i;
        // The index moves on before the null check, so a vanished system still uses up its slots:
        // a first system with a renderer holds 0 to 2, and the next starts at 3.
        i += f.hadRenderer ? 3 : 1;
        engine::ParticleSystem* ps = f.system.Get();
        if (ps == nullptr) continue;  // gone since creation
        ps->startSize = initialSizes[at] * m;
        auto* r = ps->GetComponent<engine::ParticleSystemRenderer>();
        // A renderer added since Awake has no stored scales, and one found then may be gone, so
        // both tests are needed.
        if (f.hadRenderer && r != nullptr) {
            r->lengthScale = initialSizes[at + 1] * m;
            r->velocityScale = initialSizes[at + 2] * m;
        }
    }
}
