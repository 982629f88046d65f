#include "frame/util/Util.h"

#include <chrono>
#include <filesystem>
#include <future>
#include <stdexcept>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/io/Directory.h"
#include "engine/io/File.h"
#include "engine/io/SafePath.h"
#include "engine/text/Utf8.h"
#include "engine/time/Time.h"
#include "engine/web/FileAddress.h"
#include "engine/web/WWW.h"
#include "engine/web/WebClient.h"
#include "engine/web/WebRequest.h"
#include "frame/settings/AppConst.h"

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

// A path (or file address) inside the packaged folder, by whole folder names.
bool IsPackagedPath(const std::string& path) {
    const std::string& packaged = Application::streamingAssetsPath();
    std::string_view plain = path;
    if (plain.starts_with("file://")) plain.remove_prefix(7);
    return !packaged.empty() && engine::SafePath::IsBelow(plain, packaged);
}

// How long a blocking fetch of a packaged file may take.
constexpr std::chrono::milliseconds kPackagedFetchLimit{30000};

}  // namespace

bool Util::isFileExist(const std::string& path) {
    // The packaged folder is a real folder here, so a packaged path is tested like any other.
    return engine::File::Exists(path);
}

std::optional<Util::Bytes> Util::loadAsset(const std::string& path) {
    // A packaged file is a file read; only an address ("scheme://...") is fetched.
    if (IsPackagedPath(path) && path.find("://") != std::string::npos) {
        const auto fetch =
            engine::WWW::Create(path.find("://") == std::string::npos ? engine::FileAddress(path) : path);
        if (!engine::WebClient::Instance().WaitUntilDone(*fetch, kPackagedFetchLimit)) fetch->Abort();
        // An HTTP error, a cut or oversized body and a time-out are no content.
        if (!fetch->error().empty()) {
            LogError("loadAsset " + path + ": " + fetch->error());
            return std::nullopt;
        }
        if (fetch->bytes().empty()) return std::nullopt;
        return fetch->bytes();
    }
    auto bytes = engine::File::ReadAllBytes(path);
    if (bytes && bytes->empty() && IsPackagedPath(path)) return std::nullopt;
    return bytes;
}

std::string Util::ReadFile(const std::string& path) {
    const auto bytes = loadAsset(path);
    if (!bytes) return std::string();
    return engine::DecodeUtf8({reinterpret_cast<const char*>(bytes->data()), bytes->size()});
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
    return engine::FileAddress(path);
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
