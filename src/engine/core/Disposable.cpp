#include "engine/core/Disposable.h"

#include <utility>

namespace engine {

Disposable::Disposable(std::function<void()> action) : state_(std::make_shared<State>()) {
    state_->action = std::move(action);
}

void Disposable::Dispose() {
    if (!state_ || state_->disposed) return;
    state_->disposed = true;
    // The action may drop the last other copy of this handle: run it from a local.
    auto action = std::move(state_->action);
    state_->action = nullptr;
    if (action) action();
}

bool Disposable::disposed() const {
    return !state_ || state_->disposed;
}

}  // namespace engine
