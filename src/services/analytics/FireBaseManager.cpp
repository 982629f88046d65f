/*
 * Turns each game event into one SDK log call with fixed event and parameter names. The small
 * helpers build the parameters, and every event method ends in the local Log function.
 * InitFirebase runs apart from this: its result arrives on a worker thread, is posted to the main
 * thread, and there decides whether collection is switched on.
 */
#include "services/analytics/FireBaseManager.h"

#include <cstdint>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/sdk/core/MainThread.h"
#include "frame/util/Util.h"

namespace DravikGame {

using engine::sdk::AnalyticsParameter;
using engine::sdk::AnalyticsSdk;
using engine::sdk::DependencyStatus;

namespace {

// The empty default serves events that carry no parameters, such as sign-up and login.
void Log(const char* name, std::vector<AnalyticsParameter> parameters = {}) {
    AnalyticsSdk::Current()->LogEvent(name, parameters);
}

AnalyticsParameter Text(const char* name, const std::string& value) {
    return {name, value};
}
// The double parameter makes numbers go out as floating point, unlike the level in
// AnalyticsLevelUp, which is cast to a 64-bit integer.
AnalyticsParameter Number(const char* name, double value) {
    return {name, value};
}

}  // namespace

void FireBaseManager::InitFirebase() {
    // The Ref is resolved only inside the posted task, because the manager may be destroyed
    // between the check and its result.
    engine::Ref<FireBaseManager> self(this);
    AnalyticsSdk::Current()->CheckAndFixDependencies([self](DependencyStatus status) {
        // On the service's worker thread: the rest runs on the main thread.
        engine::sdk::MainThread::Post([self, status] {
            if (auto* m = self.Get()) m->OnDependencies(status);
        });
    });
}

void FireBaseManager::OnDependencies(DependencyStatus status) {
    // The status is stored for both outcomes, so a failed check can still be read from the field.
    dependencyStatus = status;
    if (status == DependencyStatus::Available) {
        auto sdk = AnalyticsSdk::Current();
        sdk->SetAnalyticsCollectionEnabled(true);
        sdk->SetSessionTimeoutDuration(30 * 60);
        return;
    }
    Util::Log(std::string("Could not resolve all Firebase dependencies: ") +
              engine::sdk::DependencyStatusName(status));
}

void FireBaseManager::SetUserProperty(const std::string& property) {
    // The argument is the value to store; the property's name is always sign_up_method.
    AnalyticsSdk::Current()->SetUserProperty(UserPropertySignUpMethod, property);
}

void FireBaseManager::SetUserId(const std::string& userId) {
    AnalyticsSdk::Current()->SetUserId(userId);
}

void FireBaseManager::AnalyticsSignUp() {
    Log(EventSignUp);
}

void FireBaseManager::AnalyticsLogin() {
    Log(EventLogin);
}

void FireBaseManager::AnalyticsLevelUp(const std::string& CharacterName, int levelNum) {
    // The accuracy is a single-precision value handed on as a double.
    Log(EventLevelUp, {{ParameterLevel, static_cast<std::int64_t>(levelNum)},
                       Text(ParameterCharacter, CharacterName),
                       Number("hit_accuracy", static_cast<double>(3.14f))});
}

void FireBaseManager::AnalyticsScore(double score) {
    Log(EventPostScore, {Number(ParameterScore, score)});
}

void FireBaseManager::AnalyticsGroupJoin(const std::string& group_id) {
    Log(EventJoinGroup, {Text(ParameterGroupId, group_id)});
}

void FireBaseManager::AnalyticsShare(const std::string& content_type, const std::string& item_id) {
    Log(EventShare, {Text(ParameterContentType, content_type), Text(ParameterItemId, item_id)});
}

void FireBaseManager::AnalyticsEarnVirtualCurrency(const std::string& virtual_currency_name, double value) {
    Log(EventEarnVirtualCurrency,
        {Text(ParameterVirtualCurrencyName, virtual_currency_name), Number(ParameterValue, value)});
}

// Item name and currency name are both strings, so swapped arguments compile and merely log the
// wrong values.
void FireBaseManager::AnalyticsSpendVirtualCurrency(const std::string& item_name,
                                                    const std::string& virtual_currency_name, double value) {
    Log(EventSpendVirtualCurrency,
        {Text(ParameterItemName, item_name), Text(ParameterVirtualCurrencyName, virtual_currency_name),
         Number(ParameterValue, value)});
}

// The id is numeric and travels as a double, which holds whole numbers exactly up to 2^53.
void FireBaseManager::AnalyticsUnlockAchievement(double achievement_id) {
    Log(EventUnlockAchievement, {Number(ParameterAchievementId, achievement_id)});
}

void FireBaseManager::AnalyticsTutorialBegin() {
    Log(EventTutorialBegin);
}

void FireBaseManager::AnalyticsTutorialComplete() {
    Log(EventTutorialComplete);
}

}  // namespace DravikGame
