/*
 * Tests local notifications and push set-up with the clock fixed at 10:30:15, so every delay is a
 * known number of seconds. Pausing the application runs the script's function, which schedules;
 * resuming cancels what was scheduled. Push subscription depends on the dependency check, whose
 * completion the tests trigger, and is handled on the worker thread without waiting for a player
 * step.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/time/DateTime.h"
#include "services/notifications/NotificationMessageScripts.h"
#include "services/notifications/NotificationsLua.h"
#include "support/QuietLog.h"
#include "support/ServicesTestSupport.h"
#include "support/SteppedPlayer.h"
#include "support/sdk/analytics/RecordingAnalyticsSdk.h"
#include "support/sdk/notifications/RecordingMessagingSdk.h"
#include "support/sdk/notifications/RecordingNotificationsSdk.h"

namespace {

using DravikGame::NotificationMessageScripts;
using engine::DateTime;
using engine::sdk::AnalyticsSdk;
using engine::sdk::DependencyStatus;
using engine::sdk::MessagingSdk;
using engine::sdk::NotificationsSdk;
using engine::sdk::RecordingAnalyticsSdk;
using engine::sdk::RecordingMessagingSdk;
using engine::sdk::RecordingNotificationsSdk;

class NotificationTest : public ::testing::Test {
protected:
    testsupport::QuietLog quiet;
    void SetUp() override {
        // 2026-05-10 10:30:15 local (local time is UTC here).
        const auto now = DateTime(2026, 5, 10, 10, 30, 15, 0, engine::DateTimeKind::Utc).Ticks();
        // The clock is fixed before the component is created and released in TearDown, since the
        // time source is global.
        DateTime::SetNowSource([now] { return now; }, 0);
        component = engine::GameObject::Create("root")->AddComponent<NotificationMessageScripts>();
        lua.SetGlobal("notes", component);
    }
    void TearDown() override { DateTime::ResetNowSource(); }
    // Reduces each recorded call to its name and id, adding the delay in seconds for Schedule, so
    // that order, ids and delays can be compared in one list.
    std::vector<std::string> Ops() {
        std::vector<std::string> ops;
        for (const auto& c : notifications->calls())
            ops.push_back(c.op + " " + c.args.at(0) + (c.op == "Schedule" ? " " + c.args.at(1) : ""));
        return ops;
    }

    testsupport::SteppedPlayer player;
    testsupport::ScopedFake<AnalyticsSdk, RecordingAnalyticsSdk> analytics;
    testsupport::ScopedFake<MessagingSdk, RecordingMessagingSdk> messaging;
    testsupport::ScopedFake<NotificationsSdk, RecordingNotificationsSdk> notifications;
    testsupport::LuaFixture lua{&RegisterNotificationsLua};
    NotificationMessageScripts* component = nullptr;
};

TEST_F(NotificationTest, EachBackgroundPeriodSchedulesAfreshAndTheReturnCancelsNewestFirst) {
    // The delays run from 10:30:15 to the full hour. For 12 that is 1 h 29 min 45 s, or 5385; for
    // 9 it is 1 h 30 min 15 s back, or -5415. A past hour is passed on as negative, not moved to
    // the next day.
    lua.Do(R"(
        calls = 0
        notes:AddNotificationFunc(function()
            calls = calls + 1
            notes:NotificationMessage("come back", 12, false)  -- later today
            notes:NotificationMessage("gift", 9, true)         -- already past: negative delay
        end))");
    player.loop().SendApplicationPause(true);
    player.loop().SendApplicationPause(false);
    player.loop().SendApplicationPause(true);
    // The ids start from 1 again in the second period, so the return must have reset the count as
    // well as cancelled both notifications.
    EXPECT_EQ(Ops(), (std::vector<std::string>{"Schedule 1 5385", "Schedule 2 -5415", "Cancel 2", "Cancel 1",
                                               "Schedule 1 5385", "Schedule 2 -5415"}));
    EXPECT_EQ(component->androidId, 2);

    const auto& n = notifications->scheduled.at(0);
    EXPECT_EQ(n.title, engine::Application::productName());
    EXPECT_EQ(n.message, "come back");
    EXPECT_EQ(notifications->calls()[0].Text(),
              "Schedule(1, 5385, " + n.title +
                  ", come back, 255 68 68 255, sound, vibrate, lights, app_icon, inexact)");

    // Without a function (removed), going to the background schedules nothing.
    lua.Do("notes:RemoveNotificationFunc()");
    player.loop().SendApplicationPause(false);
    // The return just above cancels the two pending notifications; those calls are dropped so that
    // only the last pause is judged.
    notifications->ClearCalls();
    player.loop().SendApplicationPause(true);
    EXPECT_TRUE(notifications->calls().empty());
    // The function ran for the first two pauses and not for the third, after it was removed.
    EXPECT_EQ(lua.Run("return calls").at(0).AsNumber(), 2);
}

TEST_F(NotificationTest, AnHourOutsideTheDayIsAnError) {
    // -1 and 24 are the values just outside the range; 0 and 23 below are its accepted ends.
    for (int hour : {-1, 24, 100}) {
        auto r = lua.Run("return Try(function() notes:NotificationMessage('x', " + std::to_string(hour) +
                         ", false) end)");
        EXPECT_FALSE(r.at(0).AsBool()) << hour;
        EXPECT_NE(r.at(1).AsString().find("the hour must be 0..23"), std::string::npos) << r.at(1).AsString();
    }
    // The hour is checked before an id is taken, so a refused call uses up no number and the next
    // notification still gets 1.
    EXPECT_EQ(component->androidId, 0);
    EXPECT_TRUE(notifications->calls().empty());
    component->NotificationMessage("midnight", 0, false);
    component->NotificationMessage("late", 23, false);
    // Midnight is the start of the same day, 10 h 30 min 15 s ago, or -37815; 23 is 12 h 29 min 45
    // s ahead, or 44985.
    EXPECT_EQ(Ops(), (std::vector<std::string>{"Schedule 1 -37815", "Schedule 2 44985"}));
}

TEST_F(NotificationTest, PushSubscriptionHappensOnTheWorkerAndTheTokenIsNeverLogged) {
    const auto worker = analytics->CompleteDependencyCheck(DependencyStatus::Available);
    // Two messaging calls are expected, both made on the thread that completed the check.
    EXPECT_EQ(messaging->subscriptionThreads(), (std::vector<std::thread::id>{worker, worker}));
    EXPECT_NE(worker, std::this_thread::get_id());
    engine::LogCapture log;
    messaging->DeliverToken("SECRET-PUSH-TOKEN");
    messaging->DeliverMessage("sender-42");
    lua.Do(R"(notes:OnTokenReceived(nil, "SECRET-FROM-LUA"))");
    EXPECT_TRUE(log.Contains("Received Registration Token: "));
    EXPECT_TRUE(log.Contains("Received a new message from: sender-42"));
    // Both tokens contain the same word, so one search covers the one delivered by the service and
    // the one passed from a script.
    for (const auto& e : log.Entries()) EXPECT_EQ(e.text.find("SECRET"), std::string::npos) << e.text;
}

TEST_F(NotificationTest, AFailedCheckIsAnErrorAndSubscribesNothing) {
    engine::LogCapture log;
    analytics->CompleteDependencyCheck(DependencyStatus::UnavailableMissing);
    // Found without stepping the player, so the error is logged as part of handling the result and
    // not put off to a later frame.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Could not resolve all Firebase dependencies: UnavailableMissing"));
    EXPECT_TRUE(messaging->calls().empty());
}

}  // namespace
