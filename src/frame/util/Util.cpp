#include "frame/util/Util.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>
#include <future>
#include <stdexcept>
#include <system_error>

#include "brevin/core/State.h"
#include "engine/app/Application.h"
#include "engine/app/GUIUtility.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/Debug.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/io/Directory.h"
#include "engine/io/File.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/web/WWW.h"
#include "engine/web/WebClient.h"
#include "engine/web/WebRequest.h"
#include "frame/settings/AppConst.h"
#include "framework/values/IntegerText.h"
#include "framework/util/Md5.h"
#include "framework/util/RandomSource.h"
#include "resources/bundles/Global.h"
#include "services/device/AndroidAuxiliary.h"

namespace {

std::string_view TrimBlank(std::string_view s) {
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
    };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// An integer text as the system reads one (blanks, sign, digits) that fits 64 bits.
bool ParseInteger(std::string_view text, std::int64_t& out) {
    const auto split = Ostrel::Framework::IntegerText::Split(text);
    long long value = 0;
    if (!split || !split->ToInt64(value)) return false;
    out = value;
    return true;
}

double ParseNumber(std::string_view text) {
    std::string_view digits = TrimBlank(text);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    double value = 0.0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
        throw std::invalid_argument("Input string was not in a correct format: \"" + std::string(text) +
                                    "\"");
    return value;
}

Util::LuaStateResolver& Resolver() {
    static Util::LuaStateResolver resolver;
    return resolver;
}

}  // namespace

std::optional<std::vector<brevin::Value>> Util::CallMethod(std::string_view module, std::string_view func,
                                                           const std::vector<brevin::Value>& args) {
    brevin::State* state = LuaState();
    if (state == nullptr) return std::nullopt;
    std::string name;
    name.reserve(module.size() + 1 + func.size());
    name.append(module).append(".").append(func);
    return state->CallFunction(name, args);
}

void Util::SetLuaStateResolver(LuaStateResolver resolver) {
    Resolver() = std::move(resolver);
}

brevin::State* Util::LuaState() {
    return Resolver() ? Resolver()() : nullptr;
}

void Util::ClearMemory() {
    if (brevin::State* state = LuaState()) state->LuaGC();
}

void Util::OnApplicationPause(bool pause) {
    CallMethod("GlobalListener", "OnApplicationPause", {pause});
}

void Util::OnApplicationFocus(bool focus) {
    if (!focus) {
        loseFocusTime = GetTimeStamp();
    } else if (loseFocusTime > 0) {
        CallMethod("GlobalListener", "OnApplicationFocus", {GetTimeStamp() - loseFocusTime});
    }
}

void Util::Log(std::string_view text) {
    if (Ostrel::Game::Global::log_on_screen) engine::Debug::Log(text);
}

void Util::LogWarning(std::string_view) {}

void Util::LogError(std::string_view text) {
    engine::Debug::LogError(text);
}

std::string Util::md5(std::string_view text) {
    return Ostrel::Framework::Md5::Hex(text);
}

std::string Util::md5Data(std::string_view bytes) {
    return Ostrel::Framework::Md5::Hex(bytes);
}

std::string Util::md5file(const std::string& file) {
    std::int64_t size = 0;
    return md5file(file, size);
}

std::string Util::md5file(const std::string& file, std::int64_t& size) {
    std::string error;
    const auto bytes = engine::File::ReadAllBytes(file, &error);
    if (!bytes) throw std::runtime_error("md5file() fail, error:" + error);
    size = static_cast<std::int64_t>(bytes->size());
    return Ostrel::Framework::Md5::Hex(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

int Util::Int(double value) {
    if (std::isnan(value)) throw std::overflow_error("Value was either too large or too small for an Int32.");
    const double rounded = std::nearbyint(value);
    if (rounded < static_cast<double>(INT_MIN) || rounded > static_cast<double>(INT_MAX))
        throw std::overflow_error("Value was either too large or too small for an Int32.");
    return static_cast<int>(rounded);
}

int Util::Int(std::string_view text) {
    std::int64_t wide = 0;
    if (!ParseInteger(text, wide))
        throw std::invalid_argument("Input string was not in a correct format: \"" + std::string(text) +
                                    "\"");
    if (wide < INT_MIN || wide > INT_MAX)
        throw std::overflow_error("Value was either too large or too small for an Int32.");
    return static_cast<int>(wide);
}

float Util::Float(double value) {
    const float single = static_cast<float>(value);
    if (!std::isfinite(single)) return single;
    const double scaled = static_cast<double>(single) * 100.0;
    if (std::fabs(scaled) >= 1e16) return single;  // no fraction left to round
    return static_cast<float>(std::nearbyint(scaled) / 100.0);
}

float Util::Float(std::string_view text) {
    return Float(ParseNumber(text));
}

float Util::RandomFloat(float min, float max) {
    const double t = static_cast<double>(Ostrel::Framework::RandomSource::Between(0, INT_MAX)) / INT_MAX;
    double value = static_cast<double>(min) + (static_cast<double>(max) - static_cast<double>(min)) * t;
    const float lo = std::fmin(min, max);
    const float hi = std::fmax(min, max);
    const float result = static_cast<float>(value);
    return result < lo ? lo : (result > hi ? hi : result);
}

std::string Util::Uid(std::string_view text) {
    const auto last = text.rfind('_');
    return std::string(last == std::string_view::npos ? text : text.substr(last + 1));
}

std::string Util::ParseThousandFormatToNumber(std::string_view numberStr, std::string_view splitSymbol) {
    std::string text = numberStr.empty() ? std::string("0") : std::string(numberStr);
    std::string suffix;
    for (char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) suffix += c;
    if (!suffix.empty()) {
        const auto at = text.find(suffix);
        if (at != std::string::npos) text.erase(at, suffix.size());
    }
    if (splitSymbol.empty())
        throw std::out_of_range("ParseThousandFormatToNumber: the split symbol is empty");
    std::string joined;
    joined.reserve(text.size());
    for (char c : text)
        if (c != splitSymbol.front()) joined += c;
    std::int64_t number = 0;
    if (!ParseInteger(joined, number))
        throw std::invalid_argument("Input string was not in a correct format: \"" + joined + "\"");
    std::string result = std::to_string(number);
    for (char c : suffix) {
        switch (c) {
            case 'K':
            case 'k':
                result += "000";
                break;
            case 'M':
            case 'm':
                result += "000000";
                break;
            case 'B':
            case 'b':
                result += "000000000";
                break;
            case 'T':
            case 't':
                result += "000000000000";
                break;
            default:
                break;
        }
    }
    return result;
}

// --- Time -------------------------------------------------------------------

std::int64_t Util::GetTime() {
    return engine::DateTime::UtcNow().ToUnixTimeMilliseconds();
}

double Util::GetTimeStamp() {
    const std::int64_t ticks = engine::DateTime::UtcNow().Ticks() - engine::DateTime::UnixEpochTicks;
    return std::nearbyint(static_cast<double>(ticks) /
                          static_cast<double>(engine::DateTime::TicksPerMillisecond));
}

std::string Util::DateTimeString() {
    const engine::DateTime now = engine::DateTime::Now();
    std::string text;
    text.reserve(20);
    for (int part : {now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second()}) {
        if (!text.empty()) text += '_';
        text += std::to_string(part);
    }
    return text;
}

std::int32_t Util::DateTimeToInt() {
    const auto ticks = static_cast<std::uint64_t>(engine::DateTime::Now().Ticks());
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks) ^
                                     static_cast<std::uint32_t>(ticks >> 32));
}

// --- Paths ------------------------------------------------------------------

namespace {

using engine::Application;
using engine::RuntimePlatform;

std::string DataFolderName() {
    std::string name(AppConst::AppName);
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return name + "_2";
}

bool HasFiles(const std::filesystem::path& folder) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) return true;
    return false;
}

}  // namespace

std::string Util::DataPath() {
    const RuntimePlatform platform = Application::platform();
    if (Application::isMobilePlatform() && platform != RuntimePlatform::Android)
        return Application::temporaryCachePath() + "/" + DataFolderName() + "/";
    if (platform == RuntimePlatform::OSXEditor) return Application::persistentDataPath() + "/cache/";
    return Application::persistentDataPath() + "/" + DataFolderName() + "/";
}

std::string Util::GetRelativePath() {
    if (Application::isMobilePlatform()) return "file:///" + DataPath();
    if (Application::isEditor()) {
        std::error_code ec;
        std::string cwd = std::filesystem::current_path(ec).string();
        for (char& c : cwd)
            if (c == '\\') c = '/';
        return "file://" + cwd + "/Assets/" + AppConst::AssetDir + "/";
    }
    return "file://" + Application::streamingAssetsPath() + "/";
}

std::string Util::AppContentPath() {
    switch (Application::platform()) {
        case RuntimePlatform::IPhonePlayer:
            return Application::dataPath() + "/Raw/";
        case RuntimePlatform::Android:
            return "jar:file://" + Application::dataPath() + "!/assets/";
        default:
            return Application::dataPath() + "/" + AppConst::AssetDir + "/";
    }
}

int Util::CheckRuntimeFile() {
    if (!Application::isEditor()) return 0;
    const std::filesystem::path packaged = Application::dataPath() + "/StreamingAssets/";
    std::error_code ec;
    if (!std::filesystem::is_directory(packaged, ec) || !HasFiles(packaged) ||
        !std::filesystem::is_regular_file(packaged / "files.txt", ec))
        return -1;
    const std::filesystem::path generated = AppConst::FrameworkRoot() + "/Brevin/Source/Generate/";
    if (!std::filesystem::is_directory(generated, ec) || !HasFiles(generated)) return -2;
    return 0;
}

// --- Files ------------------------------------------------------------------

namespace {

bool IsPackagedPath(const std::string& path) {
    const std::string& packaged = Application::streamingAssetsPath();
    return !packaged.empty() && path.find(packaged) != std::string::npos;
}

// How long a blocking fetch of a packaged file may take.
constexpr std::chrono::milliseconds kPackagedFetchLimit{30000};

}  // namespace

bool Util::isFileExist(const std::string& path) {
    // On Android the packaged files sit inside the app archive, where they
    // cannot be looked at one by one: a packaged path counts as present.
    if (IsPackagedPath(path) && Application::platform() == RuntimePlatform::Android) return true;
    return engine::File::Exists(path);
}

std::optional<Util::Bytes> Util::loadAsset(const std::string& path) {
    if (IsPackagedPath(path)) {
        const auto fetch =
            engine::WWW::Create(path.find("://") == std::string::npos ? "file://" + path : path);
        engine::WebClient::Instance().WaitUntilDone(*fetch, kPackagedFetchLimit);
        if (!fetch->isDone()) fetch->Abort();
        if (!fetch->isDone() || fetch->bytes().empty()) return std::nullopt;
        return fetch->bytes();
    }
    return engine::File::ReadAllBytes(path);
}

std::string Util::ReadFile(const std::string& path) {
    const auto bytes = loadAsset(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

std::string Util::GetFileText(const std::string& path) {
    std::string error;
    auto text = engine::File::ReadAllText(path, &error);
    if (!text) throw std::runtime_error(error);
    return std::move(*text);
}

std::string Util::LoaderAddress(const std::string& path) {
    const std::string& packaged = Application::streamingAssetsPath();
    if (!packaged.empty() && path.rfind(packaged, 0) == 0 && path.find("://") != std::string::npos)
        return path;
    return "file://" + path;
}

engine::Routine Util::loadAssetAsync(std::string path, BytesCallback callback) {
    auto request = engine::WebRequest::Get(LoaderAddress(path));
    request->SendWebRequest();
    co_yield request;
    if (callback) callback(request->downloadHandler() ? request->downloadHandler()->data() : Bytes());
}

engine::Routine Util::loadFileAsync(std::string path, int timeOut, engine::CancellationTokenSource source,
                                    FileCallback callback) {
    if (!callback) throw std::invalid_argument("loadFileAsync: the callback is required");
    const std::string address = LoaderAddress(path);
    const auto dot = address.rfind('.');
    const std::string_view ending =
        dot == std::string::npos ? std::string_view() : std::string_view(address).substr(dot);
    bool image = false;
    for (auto e : ImageExtensions) image = image || ending == e;
    auto request = image ? engine::WebRequest::GetTexture(address) : engine::WebRequest::Get(address);
    request->SendWebRequest();

    bool delayFinished = false;
    if (timeOut == 0) {
        co_yield request;
    } else {
        // The delay counts real time and is dropped when cancellation is asked for.
        const double deadline = engine::Time::realtimeSinceStartupAsDouble() + timeOut / 1000.0;
        for (;;) {
            if (source.IsCancellationRequested()) break;
            if (engine::Time::realtimeSinceStartupAsDouble() >= deadline) {
                delayFinished = true;
                break;
            }
            if (request->isDone() || request->isNetworkError() || request->isHttpError()) break;
            co_yield nullptr;
        }
    }
    const bool failed =
        request->isNetworkError() || request->isHttpError() || request->error() == "Request timeout";
    if (delayFinished || source.IsCancellationRequested() || failed) {
        const bool timedOut = delayFinished || request->error() == "Request timeout";
        request->Abort();
        callback(timedOut, nullptr);
    } else {
        callback(false, request->downloadHandler());
    }
}

engine::Routine Util::saveFileAsync(std::string path, Bytes bytes, std::function<void()> callback) {
    const std::filesystem::path file(path);
    if (file.has_parent_path()) {
        std::string error;
        const std::string folder = file.parent_path().string();
        if (!engine::Directory::Exists(folder) && !engine::Directory::CreateDirectory(folder, &error))
            throw std::runtime_error("saveFileAsync: " + error);
    }
    // The write runs on a worker thread with its own copy of the bytes; this
    // routine looks at it once per frame.
    auto write = std::async(std::launch::async, [path, data = std::move(bytes)]() {
        std::string error;
        if (!engine::File::WriteAllBytes(path, data, &error))
            throw std::runtime_error("saveFileAsync: " + error);
    });
    while (write.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_yield nullptr;
    write.get();
    if (callback) callback();
}

// --- Device and platform ----------------------------------------------------------

std::string Util::uuid;

std::string Util::GetEquipmentCode() {
    std::string code = engine::PlayerPrefs::GetString(EquipmentCodeKey);
    if (!code.empty()) return code;
    code = !uuid.empty() ? uuid : engine::SystemInfo::deviceUniqueIdentifier();
    engine::PlayerPrefs::SetString(EquipmentCodeKey, code);
    engine::PlayerPrefs::Save();
    return code;
}

void Util::UUID(std::string value) {
    uuid = std::move(value);
    AppConst::EquipmentCode = GetEquipmentCode();
}

int Util::GetRunPlatform() {
    switch (Application::platform()) {
        case RuntimePlatform::Android:
            return 2;
        case RuntimePlatform::IPhonePlayer:
            return 3;
        case RuntimePlatform::WindowsPlayer:
            return 1;
        case RuntimePlatform::OSXPlayer:
            return 4;
        case RuntimePlatform::WindowsEditor:
        case RuntimePlatform::OSXEditor:
            return 5;
        case RuntimePlatform::WebGLPlayer:
            return 0;
        default:
            return 4;
    }
}

bool Util::isApplePlatform() {
    const RuntimePlatform p = Application::platform();
    return p == RuntimePlatform::IPhonePlayer || p == RuntimePlatform::OSXPlayer ||
           p == RuntimePlatform::OSXEditor;
}

int Util::getPhoneType() {
    return engine::SystemInfo::deviceModel().find("iPhone10") != std::string::npos ? 1 : 0;
}

bool Util::NetAvailable() {
    return Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

bool Util::IsWifi() {
    return Application::internetReachability() == engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

int Util::CheckNetWork() {
    switch (Application::internetReachability()) {
        case engine::NetworkReachability::ReachableViaLocalAreaNetwork:
            return 2;
        case engine::NetworkReachability::ReachableViaCarrierDataNetwork:
            return 3;
        default:
            return 1;
    }
}

void Util::HandheldVibrate(int milliseconds, int amplitude) {
    // A device without the helper library makes this a JavaException.
    AndroidAuxiliary::OnVibrate(milliseconds, amplitude);
}

void Util::ExitApp() {
    Application::Quit();
}

void Util::CopyText(std::string text) {
    engine::GUIUtility::set_systemCopyBuffer(std::move(text));
}

// --- Scene ----------------------------------------------------------------------

engine::GameObject* Util::Child(const engine::Transform* go, std::string_view subnode) {
    if (go == nullptr) return nullptr;
    const engine::Transform* found = go->Find(subnode);
    return found ? found->gameObject() : nullptr;
}

engine::GameObject* Util::Child(const engine::GameObject* go, std::string_view subnode) {
    return go ? Child(go->transform(), subnode) : nullptr;
}

engine::GameObject* Util::Peer(const engine::Transform* go, std::string_view subnode) {
    return go ? Child(go->parent(), subnode) : nullptr;
}

engine::GameObject* Util::Peer(const engine::GameObject* go, std::string_view subnode) {
    return go ? Peer(go->transform(), subnode) : nullptr;
}

void Util::ClearChild(const engine::Transform* go) {
    if (go == nullptr) return;
    for (int i = go->childCount() - 1; i >= 0; --i) engine::Object::Destroy(go->GetChild(i)->gameObject());
}

void Util::SetScreenMatchMode(engine::CanvasScaler* scaler, int mode) {
    if (scaler == nullptr) throw std::invalid_argument("SetScreenMatchMode: no canvas scaler");
    scaler->screenMatchMode = static_cast<engine::CanvasScaler::ScreenMatchMode>(mode);
}

std::shared_ptr<engine::Texture2D> Util::CaptureCamera(engine::Camera* camera, engine::Rect rect,
                                                       const std::string& filepath) {
    if (camera == nullptr) throw std::invalid_argument("CaptureCamera: no camera");
    // A script's rectangle is checked before it becomes whole pixels: a value that is not finite,
    // or a size beyond the largest texture, has no picture to give.
    constexpr float kLargestSide = 16384.0f;
    const bool finite = std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.width) &&
                        std::isfinite(rect.height);
    if (!finite || rect.width > kLargestSide || rect.height > kLargestSide ||
        std::fabs(rect.x) > kLargestSide || std::fabs(rect.y) > kLargestSide)
        throw std::invalid_argument("CaptureCamera: the rectangle must be finite and at most 16384 pixels");
    const int width = std::max(1, static_cast<int>(rect.width));
    const int height = std::max(1, static_cast<int>(rect.height));
    auto target = std::make_shared<engine::RenderTexture>(width, height, 0);
    camera->set_targetTexture(target);
    camera->Render();
    engine::RenderTexture::set_active(target);

    auto texture = std::make_shared<engine::Texture2D>(width, height);
    const int left = static_cast<int>(rect.x);
    const int bottom = static_cast<int>(rect.y);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            engine::Color32 c = target->GetPixel(left + x, bottom + y);
            c.a = 255;  // an RGB texture
            texture->SetPixel(x, y, c);
        }
    }
    texture->Apply();

    camera->set_targetTexture(nullptr);
    engine::RenderTexture::set_active(nullptr);
    target.reset();

    std::string error;
    if (!engine::File::WriteAllBytes(filepath, texture->EncodeToPNG(), &error))
        throw std::runtime_error("CaptureCamera: " + error);
    return texture;
}

namespace {
Util::UiCameraResolver& UiCamera() {
    static Util::UiCameraResolver resolver;
    return resolver;
}
}  // namespace

void Util::SetUiCameraResolver(UiCameraResolver resolver) {
    UiCamera() = std::move(resolver);
}

engine::Vector3 Util::GetClickPos(const engine::Transform* trans, engine::Vector3 screenPosition,
                                  const engine::Transform*) {
    const engine::Transform* parent = trans ? trans->parent() : nullptr;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(parent ? parent->parent() : nullptr);
    if (rect == nullptr)
        throw std::invalid_argument("GetClickPos: the object has no UI rectangle two levels up");
    const engine::Camera* camera = UiCamera() ? UiCamera()() : nullptr;
    engine::Vector2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        rect, engine::Vector2(screenPosition.x, screenPosition.y), camera, local);
    return engine::Vector3(local.x, local.y, 0.0f);
}
