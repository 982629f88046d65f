#pragma once
// Port of the analytics service (Firebase Analytics and the dependency check of
// its app). The dependency check answers on a worker thread of the task system,
// not the main thread. The default is a device without the service: the check
// answers UnavailableMissing and the analytics calls go nowhere. Logging calls
// are main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>
#include "engine/sdk/SdkSlot.h"

namespace engine::sdk {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};
const char* DependencyStatusName(DependencyStatus status);

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
    // "name=value" with the type: 3 (integer), 3.14 (double, shortest exact form), "text".
    std::string Text() const;
};

class AnalyticsSdk : public SdkPort<AnalyticsSdk> {
public:
    virtual ~AnalyticsSdk() = default;
    // The result arrives on a worker thread.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetSessionTimeoutDuration(std::int64_t seconds) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;

    // The device default (see SdkPort for Current and Install).
    static std::shared_ptr<AnalyticsSdk> MakeDefault();
};

}  // namespace engine::sdk
