/*
 * Logs analytics calls as text and parks dependency-check callbacks in checks_ until the test
 * supplies a status. The mutex guards that list, because callbacks run on another thread than the
 * test's.
 */
#include "support/sdk/analytics/RecordingAnalyticsSdk.h"

namespace engine::sdk {

void RecordingAnalyticsSdk::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    Record("CheckAndFixDependencies");
    std::lock_guard<std::mutex> lock(mutex_);
    checks_.push_back(std::move(done));
}

void RecordingAnalyticsSdk::SetAnalyticsCollectionEnabled(bool enabled) {
    Record("SetAnalyticsCollectionEnabled", {enabled ? "true" : "false"});
}

void RecordingAnalyticsSdk::SetSessionTimeoutDuration(std::int64_t seconds) {
    Record("SetSessionTimeoutDuration", {std::to_string(seconds)});
}

void RecordingAnalyticsSdk::SetUserProperty(const std::string& name, const std::string& value) {
    Record("SetUserProperty", {name, value});
}

void RecordingAnalyticsSdk::SetUserId(const std::string& userId) {
    Record("SetUserId", {userId});
}

void RecordingAnalyticsSdk::LogEvent(const std::string& name,
                                     const std::vector<AnalyticsParameter>& parameters) {
    // The event name comes first, followed by one text per parameter in the given order.
    std::vector<std::string> args{name};
    for (const auto& p : parameters) args.push_back(p.Text());
    Record("LogEvent", args);
}

std::thread::id RecordingAnalyticsSdk::CompleteDependencyCheck(DependencyStatus status) {
    std::vector<std::function<void(DependencyStatus)>> checks;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Swapping the list out lets callbacks run without the lock, so one may request another
        // check without deadlock; that request waits for the next completion.
        checks.swap(checks_);
    }
    std::thread::id worker;
    std::thread t([&] {
        worker = std::this_thread::get_id();
        for (auto& done : checks)
            if (done) done(status);
    });
    // The join makes reading worker safe and keeps the locals captured by reference alive while
    // the thread uses them. The thread runs even when no check was waiting.
    t.join();
    return worker;
}

}  // namespace engine::sdk
