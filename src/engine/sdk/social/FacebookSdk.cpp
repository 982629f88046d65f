/*
 * Supplies the fallback that MakeDefault hands out. Calls that take a result callback funnel into
 * Fail, which posts an error result to the main thread. Init posts its answer the same way, but
 * reports completion and sets the shared flag that IsInitialized reads.
 */
#include "engine/sdk/social/FacebookSdk.h"

#include "engine/sdk/core/MainThread.h"

namespace engine::sdk {
namespace {

class NoFacebookSdk : public FacebookSdk {
public:
    void Init(std::function<void()> onInitComplete, std::function<void(bool)>) override {
        // The flag outlives this stand-in, should another be installed before the answer.
        MainThread::Post([initialized = initialized_, onInitComplete] {
            *initialized = true;
            // The flag is already set here, so a callback that asks IsInitialized() gets true.
            if (onInitComplete) onInitComplete();
        });
    }
    bool IsLoggedIn() override { return false; }
    bool IsInitialized() override { return *initialized_; }
    void LogInWithReadPermissions(const std::vector<std::string>&, FacebookCallback done) override {
        Fail(done);
    }
    void LogInWithPublishPermissions(const std::vector<std::string>&, FacebookCallback done) override {
        Fail(done);
    }
    void LogOut() override {}
    void RefreshCurrentAccessToken(FacebookCallback done) override { Fail(done); }
    void GetAppLink(FacebookCallback done) override { Fail(done); }
    void FetchDeferredAppLinkData(FacebookCallback done) override { Fail(done); }
    void AppRequest(const FacebookAppRequest&, FacebookCallback done) override { Fail(done); }
    void LogAppEvent(const std::string&, std::optional<double>,
                     const std::map<std::string, std::string>&) override {}
    void ShareLink(const std::string&, const std::string&, const std::string&, const std::string&,
                   FacebookCallback done) override {
        Fail(done);
    }
    void GraphGet(const std::string&, FacebookCallback done) override { Fail(done); }
    void CanvasPay(const std::string&, const std::string&, int, FacebookCallback done) override {
        Fail(done);
    }

private:
    // An empty callback posts nothing. The posted task captures its own copy of the callback,
    // because the caller's reference may be gone by the time the task runs.
    static void Fail(const FacebookCallback& done) {
        if (!done) return;
        MainThread::Post([done] {
            FacebookResult result;
            result.error = Unavailable;
            // The result lives on this task's stack, so the pointer is valid only during the call;
            // a callback must copy what it wants to keep.
            done(&result);
        });
    }
    // Stays false between the call to Init and the running of its posted task.
    std::shared_ptr<bool> initialized_ = std::make_shared<bool>(false);
};

}  // namespace

std::shared_ptr<FacebookSdk> FacebookSdk::MakeDefault() {
    return std::make_shared<NoFacebookSdk>();
}

}  // namespace engine::sdk
