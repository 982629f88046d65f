/*
 * Turns a JSON document of build settings into a shared settings object. FieldReader checks each
 * field against the type of its target and remembers whether one was refused; FromJson applies it
 * to the top level and to the two nested objects. Missing and refused fields keep the values they
 * had. LoadFromFile builds a new object from a file, while Instance asks the engine's resources
 * for the asset by name, and the BuildVersion pair works on that one.
 */
#include "frame/settings/BuildServerSettings.h"

#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/JsonReader.h"
#include "engine/io/File.h"
#include "engine/resources/Resources.h"

namespace DravikGame {

namespace {

// Copies the member `key` of `obj` into `out` when present and of the right type.
// Errors name the field only: some fields hold passwords.
class FieldReader {
public:
    // Keeps a reference to the JSON object and the bare owner pointer, so both must outlive the
    // reader.
    FieldReader(const nlohmann::json& obj, const char* owner) : obj_(obj), owner_(owner) {}

    template <typename T>
    void operator()(const char* key, T& out) {
        const auto it = obj_.find(key);
        // An explicit null counts as a missing field: nothing is stored and nothing is reported.
        if (it == obj_.end() || it->is_null()) return;
        bool right = false;
        if constexpr (std::is_same_v<T, std::string>) {
            right = it->is_string();
        } else if constexpr (std::is_same_v<T, bool>) {
            right = it->is_boolean();
        } else {
            // Integers and enums both end up here. A value written as 3.0 is refused, because the
            // parser stores it as a floating-point number.
            right = it->is_number_integer();
        }
        // The type is settled before get is called, since get throws on a mismatch such as a
        // number read into a string.
        if (!right) {
            Reject(key);
            return;
        }
        if constexpr (std::is_enum_v<T>) {
            // Enums are stored in the document as their number, not as the enumerator's name.
            out = static_cast<T>(it->template get<std::underlying_type_t<T>>());
        } else {
            out = it->template get<T>();
        }
    }

    // The nested object `key`, or nothing (a non-object is reported).
    const nlohmann::json* Object(const char* key) {
        const auto it = obj_.find(key);
        if (it == obj_.end() || it->is_null()) return nullptr;
        if (!it->is_object()) {
            Reject(key);
            return nullptr;
        }
        return &*it;
    }

    bool ok() const { return ok_; }

private:
    void Reject(const char* key) {
        engine::Debug::LogError(std::string(owner_) + ": field " + key + " has the wrong type");
        // Never set back to true, so one refusal marks the whole object while the fields after it
        // are still read.
        ok_ = false;
    }

    const nlohmann::json& obj_;
    const char* owner_;
    bool ok_ = true;
};

bool ReadServerSettings(const nlohmann::json& obj, ServerSettings& s) {
    // The owner name goes into the error line; it tells this object's AppsFlyerDevKey from the
    // top-level field of the same name.
    FieldReader r(obj, "ServerSettings");
    r("bundleId", s.bundleId);
    r("version", s.version);
    r("versionCode", s.versionCode);
    r("themeName", s.themeName);
    r("GkGameName", s.GkGameName);
    r("GkGameId", s.GkGameId);
    r("companyName", s.companyName);
    r("productName", s.productName);
    r("fbName", s.fbName);
    r("appleDevTeam", s.appleDevTeam);
    r("AppsFlyerDevKey", s.AppsFlyerDevKey);
    r("AppsFlyerAppID", s.AppsFlyerAppID);
    r("keyStoreFileName", s.keyStoreFileName);
    r("keyStorePass", s.keyStorePass);
    r("keyStoreAliasPass", s.keyStoreAliasPass);
    r("keyStoreProjectKey", s.keyStoreProjectKey);
    r("channel_Id", s.channel_Id);
    r("environmentalType", s.environmentalType);
    r("asset_hot_update", s.asset_hot_update);
    r("ConfigUrl", s.ConfigUrl);
    r("SubFolderPath", s.SubFolderPath);
    r("AndroidFileName", s.AndroidFileName);
    r("IOSFileName", s.IOSFileName);
    return r.ok();
}

bool ReadAppLovin(const nlohmann::json& obj, AppLovin_abs& a) {
    FieldReader r(obj, "AppLovin_abs");
    r("MaxSdkKey", a.MaxSdkKey);
    r("RewardedAdUnitId", a.RewardedAdUnitId);
    r("GoogleAdMob_AppID_Android", a.GoogleAdMob_AppID_Android);
    r("GoogleAdMob_AppID_IOS", a.GoogleAdMob_AppID_IOS);
    r("InterstitialAdUnitId", a.InterstitialAdUnitId);
    r("RewardedInterstitialAdUnitId", a.RewardedInterstitialAdUnitId);
    r("BannerAdUnitId", a.BannerAdUnitId);
    return r.ok();
}

}  // namespace

bool BuildServerSettings::FromJson(const nlohmann::json& doc) {
    FieldReader r(doc, "BuildServerSettings");
    r("_buildVersion", _buildVersion);
    r("AppsFlyerDevKey", AppsFlyerDevKey);
    r("AppsFlyerAppID", AppsFlyerAppID);
    r("BundleId", BundleId);
    bool ok = true;
    // The reader writes through the ServerSettings pointer, so it must already point to an object
    // when the document has this section; the same holds for appLovin_abs below.
    if (const auto* s = r.Object("ServerSettings")) ok = ReadServerSettings(*s, *ServerSettings) && ok;
    if (const auto* a = r.Object("appLovin_abs")) ok = ReadAppLovin(*a, *appLovin_abs) && ok;
    // r.ok() is asked last because Object also records a refusal when a nested entry is not an
    // object.
    return r.ok() && ok;
}

std::shared_ptr<BuildServerSettings> BuildServerSettings::Instance() {
    return engine::Resources::Load<BuildServerSettings>(AssetName);
}

std::shared_ptr<BuildServerSettings> BuildServerSettings::LoadFromFile(std::string,
                                                                       const std::string& filePath) {
    std::string error;
    const auto text = engine::File::ReadAllText(filePath, &error);
    if (!text) {
        engine::Debug::LogError("BuildServerSettings: " + error);
        return nullptr;
    }
    // Parse errors are reported without the parser's text: the file may hold passwords.
    const nlohmann::json doc = engine::JsonReader::Parse(*text);
    // A parse failure arrives as a discarded value. An array or a bare number parses well but is
    // turned away by the second test.
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Debug::LogError("BuildServerSettings: " + filePath + " is not a JSON object");
        return nullptr;
    }
    auto asset = std::make_shared<BuildServerSettings>();
    // The result of FromJson does not decide the return value: null means the file could not be
    // read or was no JSON object, while refused fields show up only in the log.
    asset->FromJson(doc);
    return asset;
}

int BuildServerSettings::BuildVersion() {
    const auto asset = Instance();
    // Gives 0 when the asset cannot be loaded.
    return asset ? asset->_buildVersion : 0;
}

void BuildServerSettings::BuildVersion(int value) {
    // Changes the object in memory only; nothing is written to a file here, and without an asset
    // the call does nothing.
    if (const auto asset = Instance()) asset->_buildVersion = value;
}

}  // namespace DravikGame
