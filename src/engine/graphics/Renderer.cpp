/*
 * Copies the shared material on the first material() call, then returns that same copy until
 * another is assigned.
 */
#include "engine/graphics/Renderer.h"

namespace engine {

MaterialPtr Renderer::material() {
    if (shared_ && !instanced_) {
        auto copy = std::make_shared<Material>(*shared_);
        copy->set_name(shared_->name() + " (Instance)");
        shared_ = std::move(copy);
        instanced_ = true;
    }
    return shared_;
}

}  // namespace engine
