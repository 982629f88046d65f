#pragma once
// The attribution stand-in: records events as (name, key=value ...) in key order.

#include "engine/sdk/analytics/AttributionSdk.h"
#include "engine/sdk/core/CallRecorder.h"

namespace engine::sdk {

class RecordingAttributionSdk : public AttributionSdk, public CallRecorder {
public:
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) override {
        std::vector<std::string> args{name};
        for (const auto& [k, v] : values) args.push_back(k + "=" + v);
        Record("SendEvent", args);
    }
    void SetCustomerUserId(const std::string& id) override { Record("SetCustomerUserId", {id}); }
};

}  // namespace engine::sdk
