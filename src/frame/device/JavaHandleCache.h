#pragma once
// A Java handle fetched once and kept for the run, as long as the same Java
// bridge is installed (another bridge, as in tests, fetches afresh). A failed
// fetch keeps nothing. Main thread.

#include <memory>
#include <optional>

#include "engine/sdk/device/JavaBridge.h"

template <class Handle>
class JavaHandleCache {
public:
    template <class Fetch>
    Handle Get(Fetch fetch) {
        auto bridge = engine::sdk::JavaBridge::Current();
        if (!handle_ || bridge_.lock() != bridge) {
            handle_.reset();
            handle_.emplace(fetch());
            bridge_ = bridge;
        }
        return *handle_;
    }

private:
    std::weak_ptr<engine::sdk::JavaBridge> bridge_;
    std::optional<Handle> handle_;
};
