#pragma once
// The installed implementation of one service port: the device default until a
// test or the player installs another; installing null puts the default back.
// Safe from any thread.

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

// The static access every port shares: Port::Current() and Port::Install().
// The port supplies its device default as `static std::shared_ptr<Port> MakeDefault()`.
template <class Port>
class SdkPort {
public:
    // The current implementation, kept alive while the caller holds it.
    static std::shared_ptr<Port> Current() { return Slot().Get(); }
    // Replaces it; null puts the device default back.
    static void Install(std::shared_ptr<Port> port) { Slot().Set(std::move(port)); }

private:
    static SdkSlot<Port>& Slot() {
        static SdkSlot<Port> slot([] { return Port::MakeDefault(); });
        return slot;
    }
};

}  // namespace engine::sdk
