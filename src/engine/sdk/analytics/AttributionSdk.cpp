/*
 * Supplies an attribution service that discards events and user ids, so callers can report without
 * checking whether a real service is installed.
 */
#include "engine/sdk/analytics/AttributionSdk.h"

namespace engine::sdk {
namespace {

class NoAttributionSdk : public AttributionSdk {
public:
    void SendEvent(const std::string&, const std::map<std::string, std::string>&) override {}
    void SetCustomerUserId(const std::string&) override {}
};

}  // namespace

std::shared_ptr<AttributionSdk> AttributionSdk::MakeDefault() {
    return std::make_shared<NoAttributionSdk>();
}

}  // namespace engine::sdk
