/*
 * Binds the two analytics managers to scripts as thin forwards, with no logic of its own. Both are
 * declared with Manager as their base class.
 */
#include "services/analytics/AnalyticsLua.h"

#include "brevin/core/binder/Class.h"
#include "services/analytics/AFEventManager.h"
#include "services/analytics/FireBaseManager.h"

void RegisterAnalyticsLua(brevin::State& state) {
    using DravikGame::AFEventManager;
    using DravikGame::FireBaseManager;
    // The quoted names are what scripts call, so a C++ rename must keep them. Arguments pass
    // straight through in the order of the C++ signatures. The dependencyStatus field is not
    // bound, so this binding gives scripts no way to read the outcome of InitFirebase.
    brevin::Class<FireBaseManager, DravikGame::Manager>(state, "", "FireBaseManager")
        .Method("InitFirebase", &FireBaseManager::InitFirebase)
        .Method("SetUserProperty", &FireBaseManager::SetUserProperty)
        .Method("SetUserId", &FireBaseManager::SetUserId)
        .Method("AnalyticsSignUp", &FireBaseManager::AnalyticsSignUp)
        .Method("AnalyticsLogin", &FireBaseManager::AnalyticsLogin)
        .Method("AnalyticsLevelUp", &FireBaseManager::AnalyticsLevelUp)
        .Method("AnalyticsScore", &FireBaseManager::AnalyticsScore)
        .Method("AnalyticsGroupJoin", &FireBaseManager::AnalyticsGroupJoin)
        .Method("AnalyticsShare", &FireBaseManager::AnalyticsShare)
        .Method("AnalyticsEarnVirtualCurrency", &FireBaseManager::AnalyticsEarnVirtualCurrency)
        .Method("AnalyticsSpendVirtualCurrency", &FireBaseManager::AnalyticsSpendVirtualCurrency)
        .Method("AnalyticsUnlockAchievement", &FireBaseManager::AnalyticsUnlockAchievement)
        .Method("AnalyticsTutorialBegin", &FireBaseManager::AnalyticsTutorialBegin)
        .Method("AnalyticsTutorialComplete", &FireBaseManager::AnalyticsTutorialComplete);
    // Scripts pass only the event name; the values come from the dictionary manager at the time of
    // the call.
    brevin::Class<AFEventManager, DravikGame::Manager>(state, "", "AFEventManager")
        .Method("OnTrackRichEvent", &AFEventManager::OnTrackRichEvent);
}
