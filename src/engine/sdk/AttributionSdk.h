#pragma once
// Port of the attribution SDK: named events with text values, and the customer
// user id. The default is a device without it: events go nowhere. Main thread.

#include <map>
#include <memory>
#include <string>
#include "engine/sdk/SdkSlot.h"

namespace engine::sdk {

class AttributionSdk : public SdkPort<AttributionSdk> {
public:
    virtual ~AttributionSdk() = default;
    virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;

    // The device default (see SdkPort for Current and Install).
    static std::shared_ptr<AttributionSdk> MakeDefault();
};

}  // namespace engine::sdk
