#pragma once
// The process-wide record of the app's constants and settings. Starts with the
// built-in defaults; the version file overwrites its positional values and the
// scripts may change any non-constant field at any time. Main thread only.
//
// The deployment values (store page, mail and feedback hosts, the AES key and
// IV of the socket-frame signature) are not part of the source: they come from
// the deployment's settings file (LoadSettingsFile). The key and IV are secrets:
// they are never logged or shown.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "frame/settings/SettingsKeys.h"

class AppConst {
public:
    static int Channel_id_CS;
    static std::string res_url;
    static std::string server_address;
    static std::string apk_version;
    static std::string apk_newversion;
    static std::string server_version;
    static std::string apk_url;

    static constexpr bool DebugMode = false;
    static constexpr std::string_view AppName = "DravikGame";
    static constexpr std::string_view TempDir = "TempFolder/";
    static constexpr std::string_view AppPrefix = "DravikGame_";

    static std::string AssetDir;
    static std::string SoundBundleName;
    static std::string CommonSoundBundleName;
    static std::string ShareSoundBundleName;
    static std::string UserId;
    static std::string SocketAddress;
    static int SocketPort;
    static int LanguageMode;
    static std::string AESEncryptKey;
    static std::string AESEncryptIV;
    static int AESEncryptBol;
    static std::string gk;
    static bool EncryptABBol;
    // Taps on the update panel's hidden log button that switch on-screen
    // logging on (a positive number; 5 by default).
    static int SecretLogTaps;
    static int payEnvironment;
    static std::string EmaillEnvironment;
    static std::string FeedBackEnvironment;
    static int WriteToFile;
    static int ShowUpdateTips;
    static std::string EquipmentCode;
    static std::string WebImageBasePath;
    static std::string WebAssetBundleBasePath;
    static std::string WebImageCachePath;
    static std::string WebAssetBundleCachePath;
    static int company;

    // True when the running app's version (a.b.c) is lower than the given one.
    // A version that cannot be read as three integers writes the error line
    // "版本格式错误" and gives true.
    static bool CheckVersion(std::string_view version);
    // The same comparison between two given versions.
    static bool CheckVersion(std::string_view running, std::string_view required);

    // The application data path + "/DravikGame".
    static std::string FrameworkRoot();

    // The form of the AES key and IV: exactly 16 ASCII digits.
    static bool IsValidAesSecret(std::string_view value);

    // Applies the "AppConst" object of a deployment settings document. Known keys:
    // "apk_url", "EmaillEnvironment", "FeedBackEnvironment" (texts), "AESEncryptKey"
    // and "AESEncryptIV" (16 ASCII digits each; the IV defaults to the key),
    // "EncryptABBol" (true or false: bundles are stored scrambled),
    // "SecretLogTaps" (a positive integer). A
    // value of the wrong form is reported by name only and leaves the field as it
    // was. Returns false when anything was rejected.
    static bool ApplySettings(const nlohmann::json& settings);
    // A reader of one area's sections of the settings file (false: a value
    // was refused; the reader has logged it by name).
    using SectionReader = bool (*)(const nlohmann::json& settings);
    // Reads the deployment settings file (JSON) and applies it, with its
    // "StreamEncryption" and "ResManager" objects (the scramble key and the
    // script-text key) and its "DownProject" section (the package download's
    // test address), then hands it to each of `more` (the areas above the app
    // core: the composition root passes the services' reader). A missing or
    // unreadable file is reported and changes nothing.
    // With `known`, a section or key of the file that is not in it is a warning naming the
    // file and the nearest known name.
    static bool LoadSettingsFile(const std::filesystem::path& file, std::span<const SectionReader> more = {},
                                 std::span<const DravikGame::SettingsSectionKeys> known = {});

    // Puts every field back to its built-in default (a fresh run; tests).
    static void ResetToDefaults();
};
