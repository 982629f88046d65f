#pragma once
// A built-in resource load in progress (Resources::LoadAsync): it finishes in a
// later frame's poll, never in the frame it started; then asset<T>() gives the
// asset, null when there is none of that type at the path.

#include <memory>
#include <typeindex>

#include "engine/core/AsyncOperation.h"

namespace engine {

class ResourceRequest : public AsyncOperation {
public:
    explicit ResourceRequest(std::type_index type) : type_(type) {}

    // The loaded asset as T; null before it is done, when nothing was found, or for another type.
    template <class T>
    std::shared_ptr<T> asset() const {
        return type_ == std::type_index(typeid(T)) ? std::static_pointer_cast<T>(asset_) : nullptr;
    }

    void Complete(std::shared_ptr<void> asset) {
        asset_ = std::move(asset);
        Finish();
    }

private:
    std::type_index type_;
    std::shared_ptr<void> asset_;
};

using ResourceRequestPtr = std::shared_ptr<ResourceRequest>;

}  // namespace engine
