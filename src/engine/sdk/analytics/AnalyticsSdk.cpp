/*
 * Supplies an analytics service that ignores events and settings and answers the dependency check
 * with UnavailableMissing, and writes statuses and parameters as text. The check answers on a
 * worker thread of its own; the service holds a future for each check.
 */
#include "engine/sdk/analytics/AnalyticsSdk.h"

#include <cstdio>
#include <future>
#include <mutex>

namespace engine::sdk {
namespace {

class NoAnalyticsSdk : public AnalyticsSdk {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override {
        if (!done) return;
        // Guards pending_, since checks may be started from several threads, including from inside
        // a callback.
        std::lock_guard<std::mutex> lock(mutex_);
        // Finished checks are let go; the ones still running are waited for when the stand-in goes.
        std::erase_if(pending_, [](std::future<void>& f) {
            return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        // The future must be stored: the destructor of one from std::async blocks until its task
        // ends, so dropping it here would make the call wait for the callback.
        pending_.push_back(
            std::async(std::launch::async, [done] { done(DependencyStatus::UnavailableMissing); }));
    }
    void SetAnalyticsCollectionEnabled(bool) override {}
    void SetSessionTimeoutDuration(std::int64_t) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
    void LogEvent(const std::string&, const std::vector<AnalyticsParameter>&) override {}

private:
    std::mutex mutex_;
    // Destroyed before mutex_, as members go in reverse order, so a callback still running during
    // that wait can find the mutex alive.
    std::vector<std::future<void>> pending_;
};

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "?";
}

std::string AnalyticsParameter::Text() const {
    struct Writer {
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(double d) const {
            // Seventeen significant digits are enough to read the same double back, and the
            // longest such text, about 24 characters, fits the buffer. 3.0 prints as "3" and
            // becomes "3.0"; 1e+20, inf and nan hold one of the searched letters and stay as they
            // are.
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.17g", d);
            std::string text = buf;
            // A whole double keeps a fraction, so it never reads like an integer.
            if (text.find_first_of(".eni") == std::string::npos) text += ".0";
            return text;
        }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
    };
    // The text shows the type: for the name level, integer 3 gives level=3, double 3 gives
    // level=3.0 and string 3 gives level="3".
    return name + "=" + std::visit(Writer{}, value);
}

std::shared_ptr<AnalyticsSdk> AnalyticsSdk::MakeDefault() {
    return std::make_shared<NoAnalyticsSdk>();
}

}  // namespace engine::sdk
