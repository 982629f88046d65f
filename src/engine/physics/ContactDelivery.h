#pragma once
// Hands one contact notice to every active and enabled handler on an object,
// each call in its own guard (an exception is reported and ends that call).

#include <string>

#include "engine/core/Guard.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace engine::detail {

template <class H, class F>
void DeliverToHandlers(GameObject* go, const char* what, F&& call) {
    if (go == nullptr || !go->activeInHierarchy()) return;
    for (std::size_t i = 0; i < go->componentCount(); ++i) {
        Component* c = go->componentAt(i);
        H* h = dynamic_cast<H*>(c);
        if (h == nullptr) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c); b != nullptr && !b->isActiveAndEnabled()) continue;
        RunGuarded([&] { call(*h); }, [&] { return c->TypeName() + "." + what; });
    }
}

}  // namespace engine::detail
