#pragma once
// The analytics stand-in that tests drive: records every call with its typed
// parameters in order; the dependency check answers when the test completes
// it, on a worker thread of its own (joined before CompleteDependencyCheck
// returns).

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/sdk/analytics/AnalyticsSdk.h"
#include "engine/sdk/core/CallRecorder.h"

namespace engine::sdk {

class RecordingAnalyticsSdk : public AnalyticsSdk, public CallRecorder {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetSessionTimeoutDuration(std::int64_t seconds) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& userId) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

    // Answers every waiting check with the status on a worker thread; gives that thread's id.
    std::thread::id CompleteDependencyCheck(DependencyStatus status);

private:
    std::mutex mutex_;
    std::vector<std::function<void(DependencyStatus)>> checks_;
};

}  // namespace engine::sdk
