#pragma once
// Analytics (registered by the facade as "FireBaseManager"): checks the
// analytics service's dependencies, switches collection on when they are
// available, and logs the service's standard events with their standard
// parameters, in the order listed with each call. The calls do not wait for
// the check. Main thread; the check's result is brought to the main thread.

#include <string>

#include "engine/sdk/analytics/AnalyticsSdk.h"
#include "frame/mvc/managers/Manager.h"

namespace DravikGame {

class FireBaseManager : public DravikGame::Manager {
public:
    FireBaseManager() = default;

    engine::sdk::DependencyStatus dependencyStatus = engine::sdk::DependencyStatus::UnavailableOther;

    void InitFirebase();
    void SetUserProperty(const std::string& property);
    void SetUserId(const std::string& userId);
    void AnalyticsSignUp();
    void AnalyticsLogin();
    void AnalyticsLevelUp(const std::string& CharacterName, int levelNum);
    void AnalyticsScore(double score);
    void AnalyticsGroupJoin(const std::string& group_id);
    void AnalyticsShare(const std::string& content_type, const std::string& item_id);
    void AnalyticsEarnVirtualCurrency(const std::string& virtual_currency_name, double value);
    void AnalyticsSpendVirtualCurrency(const std::string& item_name, const std::string& virtual_currency_name,
                                       double value);
    void AnalyticsUnlockAchievement(double achievement_id);
    void AnalyticsTutorialBegin();
    void AnalyticsTutorialComplete();

    // The service's standard names.
    static constexpr const char* UserPropertySignUpMethod = "sign_up_method";
    static constexpr const char* EventSignUp = "sign_up";
    static constexpr const char* EventLogin = "login";
    static constexpr const char* EventLevelUp = "level_up";
    static constexpr const char* EventPostScore = "post_score";
    static constexpr const char* EventJoinGroup = "join_group";
    static constexpr const char* EventShare = "share";
    static constexpr const char* EventEarnVirtualCurrency = "earn_virtual_currency";
    static constexpr const char* EventSpendVirtualCurrency = "spend_virtual_currency";
    static constexpr const char* EventUnlockAchievement = "unlock_achievement";
    static constexpr const char* EventTutorialBegin = "tutorial_begin";
    static constexpr const char* EventTutorialComplete = "tutorial_complete";
    static constexpr const char* ParameterLevel = "level";
    static constexpr const char* ParameterCharacter = "character";
    static constexpr const char* ParameterScore = "score";
    static constexpr const char* ParameterGroupId = "group_id";
    static constexpr const char* ParameterContentType = "content_type";
    static constexpr const char* ParameterItemId = "item_id";
    static constexpr const char* ParameterVirtualCurrencyName = "virtual_currency_name";
    static constexpr const char* ParameterValue = "value";
    static constexpr const char* ParameterItemName = "item_name";
    static constexpr const char* ParameterAchievementId = "achievement_id";

private:
    void OnDependencies(engine::sdk::DependencyStatus status);
};

}  // namespace DravikGame
