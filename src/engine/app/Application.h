#pragma once
// The application's facts and folders. Platform facts are settings with
// defaults (platform Android, version "1.0.1", English, network over the local
// area network) that the player's options and tests change; the folders are
// real folders given by the player or a test fixture. Main thread only, like
// the engine's own.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Runtime platforms with the engine's numbering.
enum class RuntimePlatform {
    OSXEditor = 0,
    OSXPlayer = 1,
    WindowsPlayer = 2,
    WindowsEditor = 7,
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
    LinuxEditor = 16,
    WebGLPlayer = 17,
};

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

// System languages with the engine's numbering (the numbers the version XML
// uses as language index).
enum class SystemLanguage {
    Afrikaans = 0,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English = 10,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian = 20,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian = 30,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

class Application {
public:
    // Folders (no trailing "/"). Empty until the player or a fixture sets them.
    static const std::string& persistentDataPath();
    static const std::string& temporaryCachePath();
    static const std::string& streamingAssetsPath();  // the packaged files
    static const std::string& dataPath();             // the app's own install folder
    static void SetPersistentDataPath(std::string path);
    static void SetTemporaryCachePath(std::string path);
    static void SetStreamingAssetsPath(std::string path);
    static void SetDataPath(std::string path);

    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool isEditor();
    static bool isMobilePlatform();  // Android or iOS

    static const std::string& version();
    static void SetVersion(std::string version);
    static const std::string& identifier();  // the package name
    static void SetIdentifier(std::string identifier);
    static const std::string& productName();  // the app's name as the player sees it
    static void SetProductName(std::string name);
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language);
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // -1: the platform's default rate. The player paces to it.
    static int targetFrameRate();
    static void SetTargetFrameRate(int rate);

    // Opening an address goes to the URL opener port (engine/sdk/UrlOpener.h);
    // the addresses asked for are also kept here.
    static void OpenURL(std::string_view url);
    static const std::vector<std::string>& OpenedURLs();

    // Asks the player to stop after the current frame.
    static void Quit();
    static bool IsQuitRequested();

    // Back to the defaults: facts, folders, recorded addresses, quit request.
    static void ResetToDefaults();
};

}  // namespace engine
