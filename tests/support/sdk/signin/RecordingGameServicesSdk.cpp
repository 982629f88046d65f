/*
 * Logs the sign-in calls and holds authentication callbacks until the test completes all of them
 * with one outcome.
 */
#include "support/sdk/signin/RecordingGameServicesSdk.h"

namespace engine::sdk {

void RecordingGameServicesSdk::PlayGamesInitialize(const PlayGamesClientConfiguration& c) {
    const auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
    Record("PlayGamesInitialize",
           {"email " + flag(c.requestEmail), "idToken " + flag(c.requestIdToken),
            "serverAuthCode " + flag(c.requestServerAuthCode), "forceRefresh " + flag(c.forceRefresh)});
}

void RecordingGameServicesSdk::PlayGamesSetDebugLog(bool on) {
    Record("PlayGamesSetDebugLog", {on ? "true" : "false"});
}

void RecordingGameServicesSdk::PlayGamesActivate() {
    Record("PlayGamesActivate");
}

void RecordingGameServicesSdk::PlayGamesSignOut() {
    Record("PlayGamesSignOut");
    // Only the flag changes; the ids, the token and any waiting callbacks stay.
    authenticated = false;
}

void RecordingGameServicesSdk::AuthenticateLocalUser(std::function<void(bool)> done) {
    Record("AuthenticateLocalUser");
    waiting_.push_back(std::move(done));
}

void RecordingGameServicesSdk::CompleteAuthentication(bool success) {
    // Set before the callbacks run, so one that asks PlayGamesIsAuthenticated sees true. A failure
    // leaves an earlier sign-in standing.
    if (success) authenticated = true;
    // With the list taken out first, a callback may authenticate again: its entry waits for the
    // next completion and can't disturb this loop.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& done : waiting)
        if (done) done(success);
}

}  // namespace engine::sdk
