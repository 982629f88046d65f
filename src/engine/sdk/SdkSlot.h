#pragma once
// The installed implementation of one service port: the device default until a
// test or the player installs another; installing null puts the default back.
// Main thread, except where a port says otherwise.

#include <functional>
#include <memory>
#include <mutex>
#include <utility>

namespace engine::sdk {

template <class Port>
class SdkSlot {
public:
    using Factory = std::function<std::shared_ptr<Port>()>;
    explicit SdkSlot(Factory makeDefault) : makeDefault_(std::move(makeDefault)) {}

    // The current implementation, kept alive while the caller holds it.
    std::shared_ptr<Port> Get() {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!current_) current_ = makeDefault_();
        return current_;
    }
    void Set(std::shared_ptr<Port> port) {
        std::lock_guard<std::mutex> lock(mutex_);
        current_ = std::move(port);
    }

private:
    std::mutex mutex_;
    Factory makeDefault_;
    std::shared_ptr<Port> current_;
};

}  // namespace engine::sdk
