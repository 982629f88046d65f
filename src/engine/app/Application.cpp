/*
 * Keeps the process-wide facts of the application in a single state object, which the static
 * accessors read and replace. Setters store what they are given without checking it. OpenURL also
 * passes the address on to the current opener, while Quit just raises a flag to be polled through
 * IsQuitRequested.
 */
#include "engine/app/Application.h"

#include "engine/sdk/UrlOpener.h"

namespace engine {

namespace {

// The member initialisers are the defaults, both at first use and after ResetToDefaults, so a new
// setting needs its default only here.
struct AppState {
    std::string persistentDataPath;
    std::string temporaryCachePath;
    std::string streamingAssetsPath;
    std::string dataPath;
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string version = "1.0.1";
    std::string identifier = "com.dravik.game";
    std::string productName = "Dravik";
    SystemLanguage language = SystemLanguage::English;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    int targetFrameRate = -1;
    std::vector<std::string> openedUrls;
    bool quitRequested = false;
};

// Built on the first call, so it can be used during static initialisation in other source files.
// No lock guards the fields.
AppState& State() {
    static AppState state;
    return state;
}

}  // namespace

// This and the other string getters return a reference into the state. A later set or reset
// changes the text seen through it, so copy the value if the old one is needed.
const std::string& Application::persistentDataPath() {
    return State().persistentDataPath;
}
const std::string& Application::temporaryCachePath() {
    return State().temporaryCachePath;
}
const std::string& Application::streamingAssetsPath() {
    return State().streamingAssetsPath;
}
const std::string& Application::dataPath() {
    return State().dataPath;
}
void Application::SetPersistentDataPath(std::string path) {
    State().persistentDataPath = std::move(path);
}
void Application::SetTemporaryCachePath(std::string path) {
    State().temporaryCachePath = std::move(path);
}
void Application::SetStreamingAssetsPath(std::string path) {
    State().streamingAssetsPath = std::move(path);
}
void Application::SetDataPath(std::string path) {
    State().dataPath = std::move(path);
}

RuntimePlatform Application::platform() {
    return State().platform;
}
void Application::SetPlatform(RuntimePlatform platform) {
    State().platform = platform;
}

// Only the three editor values count: WindowsEditor gives true, WindowsPlayer false.
bool Application::isEditor() {
    auto p = State().platform;
    return p == RuntimePlatform::OSXEditor || p == RuntimePlatform::WindowsEditor ||
           p == RuntimePlatform::LinuxEditor;
}

bool Application::isMobilePlatform() {
    auto p = State().platform;
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

const std::string& Application::version() {
    return State().version;
}
void Application::SetVersion(std::string version) {
    State().version = std::move(version);
}
const std::string& Application::identifier() {
    return State().identifier;
}
void Application::SetIdentifier(std::string identifier) {
    State().identifier = std::move(identifier);
}
const std::string& Application::productName() {
    return State().productName;
}
void Application::SetProductName(std::string name) {
    State().productName = std::move(name);
}
SystemLanguage Application::systemLanguage() {
    return State().language;
}
void Application::SetSystemLanguage(SystemLanguage language) {
    State().language = language;
}
NetworkReachability Application::internetReachability() {
    return State().reachability;
}
void Application::SetInternetReachability(NetworkReachability reachability) {
    State().reachability = reachability;
}

int Application::targetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int rate) {
    State().targetFrameRate = rate;
}

void Application::OpenURL(std::string_view url) {
    // Recorded before the opener is called, so the address is listed even if that call throws.
    // Repeated addresses are kept, and the list grows until ResetToDefaults.
    State().openedUrls.emplace_back(url);
    sdk::UrlOpener::Current()->OpenURL(std::string(url));
}
const std::vector<std::string>& Application::OpenedURLs() {
    return State().openedUrls;
}

// Returns at once and stops nothing itself; the flag stays up until ResetToDefaults.
void Application::Quit() {
    State().quitRequested = true;
}
bool Application::IsQuitRequested() {
    return State().quitRequested;
}

// Replaces the whole state by assignment. References from the getters stay bound, but now show the
// default values.
void Application::ResetToDefaults() {
    State() = AppState{};
}

}  // namespace engine
