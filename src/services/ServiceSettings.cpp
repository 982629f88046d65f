/*
 * Fills a fixed set of static strings from one JSON section by walking a table that pairs each
 * member name with the address of its string. The strings are shared by the whole process, and the
 * ad manager copies its ids when it is constructed, so settings have to be applied before that to
 * reach it.
 */
#include "services/ServiceSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

std::string ServiceSettings::MaxSdkKey;
std::string ServiceSettings::InterstitialAdUnitId;
std::string ServiceSettings::RewardedAdUnitId;
std::string ServiceSettings::RewardedInterstitialAdUnitId;
std::string ServiceSettings::BannerAdUnitId;
std::string ServiceSettings::MRecAdUnitId;
std::string ServiceSettings::WebClientId;

bool ServiceSettings::ApplySettings(const nlohmann::json& settings) {
    const auto section = settings.find("Services");
    if (section == settings.end()) return true;
    if (!section->is_object()) {
        engine::Debug::LogError("Services settings must be an object");
        return false;
    }
    struct Entry {
        const char* name;
        std::string* value;
    };
    // A new setting needs a row here and a matching clear in ResetToDefaults.
    const Entry entries[] = {
        {"MaxSdkKey", &MaxSdkKey},
        {"InterstitialAdUnitId", &InterstitialAdUnitId},
        {"RewardedAdUnitId", &RewardedAdUnitId},
        {"RewardedInterstitialAdUnitId", &RewardedInterstitialAdUnitId},
        {"BannerAdUnitId", &BannerAdUnitId},
        {"MRecAdUnitId", &MRecAdUnitId},
        {"WebClientId", &WebClientId},
    };
    bool ok = true;
    for (const auto& e : entries) {
        const auto it = section->find(e.name);
        // An absent member keeps its earlier value, so a second call merges into the first.
        if (it == section->end()) continue;
        if (!it->is_string()) {
            // Only the name: the value may be a key.
            engine::Debug::LogError(std::string("Services setting ") + e.name + " must be a text");
            // The loop goes on after a bad member: a number for MaxSdkKey and a text for
            // WebClientId stores the second and still returns false.
            ok = false;
            continue;
        }
        *e.value = it->get<std::string>();
    }
    return ok;
}

void ServiceSettings::ResetToDefaults() {
    MaxSdkKey.clear();
    InterstitialAdUnitId.clear();
    RewardedAdUnitId.clear();
    RewardedInterstitialAdUnitId.clear();
    BannerAdUnitId.clear();
    MRecAdUnitId.clear();
    WebClientId.clear();
}
