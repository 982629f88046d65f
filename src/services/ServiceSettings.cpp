#include "services/ServiceSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "frame/settings/SettingsSection.h"

std::string ServiceSettings::MaxSdkKey;
std::string ServiceSettings::InterstitialAdUnitId;
std::string ServiceSettings::RewardedAdUnitId;
std::string ServiceSettings::RewardedInterstitialAdUnitId;
std::string ServiceSettings::BannerAdUnitId;
std::string ServiceSettings::MRecAdUnitId;
std::string ServiceSettings::WebClientId;

bool ServiceSettings::ApplySettings(const nlohmann::json& settings) {
    bool ok = true;
    const nlohmann::json* section = DravikGame::SettingsSection::Find(settings, "Services", ok);
    if (section == nullptr) return ok;
    struct Entry {
        const char* name;
        std::string* value;
    };
    const Entry entries[] = {
        {"MaxSdkKey", &MaxSdkKey},
        {"InterstitialAdUnitId", &InterstitialAdUnitId},
        {"RewardedAdUnitId", &RewardedAdUnitId},
        {"RewardedInterstitialAdUnitId", &RewardedInterstitialAdUnitId},
        {"BannerAdUnitId", &BannerAdUnitId},
        {"MRecAdUnitId", &MRecAdUnitId},
        {"WebClientId", &WebClientId},
    };
    for (const auto& e : entries) {
        const auto it = section->find(e.name);
        if (it == section->end()) continue;
        if (!it->is_string()) {
            // Only the name: the value may be a key.
            engine::Debug::LogError(std::string("Services setting ") + e.name + " must be a text");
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
