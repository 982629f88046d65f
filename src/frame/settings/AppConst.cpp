/*
 * Holds the process-wide settings in static fields and fills them in layers: ResetToDefaults runs
 * during static initialisation, and LoadSettingsFile later lays the deployment document over the
 * result. The readers treat a missing key as no change and log a refused value by its key name.
 * LoadSettingsFile passes the same document to each area's reader and combines their results, so a
 * refusal in one area does not keep the others from being read. Version checks reduce each dotted
 * version to a single number and compare those.
 */
#include "frame/settings/AppConst.h"

#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/core/Debug.h"
#include "engine/io/File.h"
#include "engine/web/WebClient.h"
#include "frame/net/NetworkManager.h"
#include "frame/net/SocketClient.h"
#include "frame/settings/SettingsKeys.h"
#include "frame/settings/SettingsSection.h"
#include "framework/values/IntegerText.h"
#include "resources/bundles/ResManager.h"
#include "resources/bundles/crypto/StreamEncryption.h"
#include "resources/hotupdate/helpers/DownProject.h"

namespace {

// These constants are fixed at compile time, so ResetToDefaults can read them while the statics
// are still being initialised.
constexpr const char* kApkVersion = "1.0.1";
constexpr const char* kApkNewVersion = "1";
constexpr const char* kServerVersion = "1";
constexpr const char* kAssetDir = "StreamingAssets";
// Gives both SoundBundleName and CommonSoundBundleName their default, so the two start out equal.
constexpr const char* kSoundBundle = "sound";
constexpr const char* kShareSoundBundle = "sharesound";
constexpr int kLanguageMode = 1;
constexpr int kAESEncryptBol = 1;
constexpr const char* kGk = "3040";
constexpr int kPayEnvironment = 1;
constexpr int kWriteToFile = 1;
constexpr int kShowUpdateTips = 1;
constexpr int kSecretLogTaps = 5;
constexpr const char* kWebImageBasePath = "/image/";
constexpr const char* kWebAssetBundleBasePath = "/assetbundle/";
constexpr const char* kWebImageCachePath = "/cache/image/";
constexpr const char* kWebAssetBundleCachePath = "/cache/assetbundle/";

// The weight a*10000 + b*100 + c of a version "a.b.c[...]", or nothing when its
// first three parts are not integers.
std::optional<std::int64_t> VersionWeight(std::string_view version) {
    std::int64_t parts[3];
    for (int i = 0; i < 3; ++i) {
        const auto dot = version.find('.');
        if (dot == std::string_view::npos && i < 2) return std::nullopt;
        const auto part = Ostrel::Framework::IntegerText::Split(version.substr(0, dot));
        long long value = 0;
        // Holding each part to the 32-bit range keeps the weight far inside 64 bits, since even
        // the largest first part times 10000 is about 2.1e13.
        if (!part || !part->ToInt64(value) || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
        parts[i] = value;
        version = dot == std::string_view::npos ? std::string_view() : version.substr(dot + 1);
    }
    // "1.2.3" becomes 10000 + 200 + 3 = 10203.
    return parts[0] * 10000 + parts[1] * 100 + parts[2];
}

// Reads one text setting; a value that is not a text is reported by name.
bool ReadText(const nlohmann::json& obj, const char* key, std::string& out) {
    const auto it = obj.find(key);
    // A missing key is not an error: the field keeps its value and the result stays true.
    if (it == obj.end()) return true;
    if (!it->is_string()) {
        engine::Debug::LogError(std::string("AppConst setting ") + key + " must be a text");
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// Reads one AES secret; never writes its value anywhere but the field.
bool ReadSecret(const nlohmann::json& obj, const char* key, std::string& out, bool& present) {
    // Cleared first, so the caller can tell a value stored by this call from one that an earlier
    // load left in the field.
    present = false;
    const auto it = obj.find(key);
    if (it == obj.end()) return true;
    // The type test must come first, because get_ref throws when the value is not a string.
    if (!it->is_string() || !AppConst::IsValidAesSecret(it->get_ref<const std::string&>())) {
        engine::Debug::LogError(std::string("AppConst setting ") + key + " must be 16 ASCII digits");
        return false;
    }
    out = it->get<std::string>();
    present = true;
    return true;
}

// Reads one whole-number limit of at least 1.
bool ReadLimit(const nlohmann::json& obj, const char* key, std::optional<std::uint64_t>& out) {
    const auto it = obj.find(key);
    if (it == obj.end()) return true;
    // The JSON parser stores whole numbers without a minus sign as unsigned, so -1 and 2.0 both
    // fail the first test and 0 fails the second.
    if (!it->is_number_unsigned() || it->get<std::uint64_t>() == 0) {
        engine::Debug::LogError(std::string("Limits setting ") + key +
                                " must be a whole number of at least 1");
        return false;
    }
    out = it->get<std::uint64_t>();
    return true;
}

// The "Limits" section: how much a peer may make the app hold.
bool ApplyLimits(const nlohmann::json& settings) {
    bool found = true;
    const nlohmann::json* section = DravikGame::SettingsSection::Find(settings, "Limits", found);
    if (section == nullptr) return found;
    // The limits are collected here before one of them is applied, so a single refused value
    // leaves them all as they were.
    std::optional<std::uint64_t> events, sendBytes, bodyBytes, heldBytes, decodedBytes;
    bool ok = ReadLimit(*section, "SocketEventQueue", events);
    // The call stands to the left of && so that it runs even after an earlier failure; with the
    // operands swapped, only the first bad key would be logged.
    ok = ReadLimit(*section, "SocketSendQueueBytes", sendBytes) && ok;
    ok = ReadLimit(*section, "WebBodyMaxBytes", bodyBytes) && ok;
    ok = ReadLimit(*section, "WebHeldMaxBytes", heldBytes) && ok;
    ok = ReadLimit(*section, "BundleDecodedMaxBytes", decodedBytes) && ok;
    if (!ok) return false;
    if (decodedBytes) engine::AssetBundle::SetDecodedByteLimit(*decodedBytes);
    if (heldBytes) engine::WebClient::Instance().settings().maxHeldBytes = *heldBytes;
    if (events) DravikGame::NetworkManager::SetEventQueueLimit(static_cast<std::size_t>(*events));
    if (sendBytes) DravikGame::SocketClient::SetSendQueueLimit(static_cast<std::size_t>(*sendBytes));
    if (bodyBytes) engine::WebClient::Instance().settings().maxBodyBytes = *bodyBytes;
    return true;
}

}  // namespace

// Keep these definitions above kDefaultsApplied. Dynamic initialisation within a source file
// follows the order of definition, so a string constructed after the defaults were assigned could
// lose its value.
int AppConst::Channel_id_CS;
std::string AppConst::res_url;
std::string AppConst::server_address;
std::string AppConst::apk_version;
std::string AppConst::apk_newversion;
std::string AppConst::server_version;
std::string AppConst::apk_url;
std::string AppConst::AssetDir;
std::string AppConst::SoundBundleName;
std::string AppConst::CommonSoundBundleName;
std::string AppConst::ShareSoundBundleName;
std::string AppConst::UserId;
std::string AppConst::SocketAddress;
int AppConst::SocketPort;
int AppConst::LanguageMode;
std::string AppConst::AESEncryptKey;
std::string AppConst::AESEncryptIV;
int AppConst::AESEncryptBol;
std::string AppConst::gk;
bool AppConst::EncryptABBol;
int AppConst::SecretLogTaps;
int AppConst::payEnvironment;
std::string AppConst::EmaillEnvironment;
std::string AppConst::FeedBackEnvironment;
int AppConst::WriteToFile;
int AppConst::ShowUpdateTips;
std::string AppConst::EquipmentCode;
std::string AppConst::WebImageBasePath;
std::string AppConst::WebAssetBundleBasePath;
std::string AppConst::WebImageCachePath;
std::string AppConst::WebAssetBundleCachePath;
int AppConst::company;

namespace {
// The built-in defaults are written once, in ResetToDefaults; the fields get
// them as this file's statics are initialised, in this order.
[[maybe_unused]] const bool kDefaultsApplied = (AppConst::ResetToDefaults(), true);
}  // namespace

bool AppConst::CheckVersion(std::string_view version) {
    return CheckVersion(engine::Application::version(), version);
}

bool AppConst::CheckVersion(std::string_view running, std::string_view required) {
    const auto have = VersionWeight(running);
    const auto want = VersionWeight(required);
    if (!have || !want) {
        engine::Debug::LogError("版本格式错误");
        return true;
    }
    // Numeric weights put 1.9.0 (10900) below 1.10.0 (11000), where comparing the texts would
    // reverse them. Equal versions give false.
    return *have < *want;
}

std::string AppConst::FrameworkRoot() {
    return engine::Application::dataPath() + "/DravikGame";
}

bool AppConst::IsValidAesSecret(std::string_view value) {
    if (value.size() != 16) return false;
    // Comparing with the characters '0' and '9' directly keeps the test independent of the locale.
    for (char c : value)
        if (c < '0' || c > '9') return false;
    return true;
}

bool AppConst::ApplySettings(const nlohmann::json& settings) {
    // Limits come first, and a refusal there returns before an AppConst field has been touched.
    if (!ApplyLimits(settings)) return false;
    bool found = true;
    const nlohmann::json* section = DravikGame::SettingsSection::Find(settings, "AppConst", found);
    if (section == nullptr) return found;
    const auto& s = *section;
    // Unlike the limits, these fields are stored one by one: a wrong apk_url makes the result
    // false, yet a good EncryptABBol in the same section still takes effect.
    bool ok = ReadText(s, "apk_url", apk_url);
    ok = ReadText(s, "EmaillEnvironment", EmaillEnvironment) && ok;
    ok = ReadText(s, "FeedBackEnvironment", FeedBackEnvironment) && ok;
    if (s.contains("EncryptABBol")) {
        if (s.at("EncryptABBol").is_boolean()) {
            EncryptABBol = s.at("EncryptABBol").get<bool>();
        } else {
            engine::Debug::LogError("AppConst setting EncryptABBol must be true or false");
            ok = false;
        }
    }
    if (s.contains("SecretLogTaps")) {
        const auto& taps = s.at("SecretLogTaps");
        // The range is tested on the 64-bit value before narrowing; cut down to 32 bits first,
        // 4294967301 would turn into 5 and pass.
        if (taps.is_number_integer() && taps.get<std::int64_t>() > 0 && taps.get<std::int64_t>() <= 1000) {
            SecretLogTaps = taps.get<int>();
        } else {
            engine::Debug::LogError("AppConst setting SecretLogTaps must be a whole number from 1 to 1000");
            ok = false;
        }
    }
    bool keyGiven = false;
    bool ivGiven = false;
    ok = ReadSecret(s, "AESEncryptKey", AESEncryptKey, keyGiven) && ok;
    ok = ReadSecret(s, "AESEncryptIV", AESEncryptIV, ivGiven) && ok;
    // The IV follows the key only when the document has no IV entry at all. An entry that was
    // refused also leaves ivGiven false, so contains is needed to tell the two apart, and in that
    // case the IV keeps its former value.
    if (keyGiven && !ivGiven && !s.contains("AESEncryptIV")) AESEncryptIV = AESEncryptKey;
    return ok;
}

bool AppConst::LoadSettingsFile(const std::filesystem::path& file, std::span<const SectionReader> more,
                                std::span<const DravikGame::SettingsSectionKeys> known) {
    const DravikGame::SettingsSection::File read = DravikGame::SettingsSection::Read(file);
    if (!read.readable) {
        engine::Debug::LogError("AppConst settings: " + read.error);
        return false;
    }
    // The file carries secrets, so this message gives its path and nothing of its content.
    if (!read.ok()) {
        engine::Debug::LogError("AppConst settings file is not a JSON object: " + file.string());
        return false;
    }
    const nlohmann::json& doc = read.doc;
    // Unknown names produce warnings and do not touch the result, so a misspelt key alone does not
    // make the load fail.
    if (!known.empty())
        for (const std::string& warning : DravikGame::SettingsKeys::Unknown(doc, known, file.string()))
            engine::Debug::LogWarning(warning);
    // The same file carries the script-text key, the bundle scramble key and
    // the package download's test address, and the vendor services' keys and ids.
    bool ok = ApplySettings(doc);
    ok = StreamEncryption::ApplySettings(doc) && ok;
    ok = Ostrel::Game::ResManager::ApplySettings(doc) && ok;
    ok = DravikGame::DownProject::ApplySettings(doc) && ok;
    // The extra readers run last, in the order of the span, and also when an earlier section was
    // refused.
    for (SectionReader reader : more) ok = reader(doc) && ok;
    return ok;
}

// A new mutable field needs a line here as well, or a reset would leave its last value in place.
// Limits that ApplyLimits handed to the network, web and bundle classes live outside this record
// and are not reset.
void AppConst::ResetToDefaults() {
    Channel_id_CS = 0;
    res_url.clear();
    server_address.clear();
    apk_version = kApkVersion;
    apk_newversion = kApkNewVersion;
    server_version = kServerVersion;
    apk_url.clear();
    AssetDir = kAssetDir;
    SoundBundleName = kSoundBundle;
    CommonSoundBundleName = kSoundBundle;
    ShareSoundBundleName = kShareSoundBundle;
    UserId.clear();
    SocketAddress.clear();
    SocketPort = 0;
    LanguageMode = kLanguageMode;
    AESEncryptKey.clear();
    AESEncryptIV.clear();
    AESEncryptBol = kAESEncryptBol;
    gk = kGk;
    EncryptABBol = false;
    SecretLogTaps = kSecretLogTaps;
    payEnvironment = kPayEnvironment;
    EmaillEnvironment.clear();
    FeedBackEnvironment.clear();
    WriteToFile = kWriteToFile;
    ShowUpdateTips = kShowUpdateTips;
    EquipmentCode.clear();
    WebImageBasePath = kWebImageBasePath;
    WebAssetBundleBasePath = kWebAssetBundleBasePath;
    WebImageCachePath = kWebImageCachePath;
    WebAssetBundleCachePath = kWebAssetBundleCachePath;
    company = 0;
}
