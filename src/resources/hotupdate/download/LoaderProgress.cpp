#include "resources/hotupdate/download/LoaderProgress.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Guard.h"
#include "engine/io/Directory.h"
#include "engine/io/File.h"
#include "engine/io/SafePath.h"
#include "frame/util/Util.h"
#include "resources/bundles/paths/ResAssetPathHelper.h"
#include "resources/hotupdate/AssetUpdata_Utils.h"
#include "resources/hotupdate/check/AssetCheck_Config.h"
#include "resources/loaders/LoaderFactory.h"

namespace DravikGame {

using Ostrel::AssetCheck::AssetCheck_Config;

namespace {

// The actions belong to scripts and other callers: one that throws is logged
// and ends only itself, never the download's own bookkeeping.
template <class Call>
void RunAction(const std::string& name, const char* which, Call&& call) {
    engine::RunGuarded(std::forward<Call>(call),
                       [&] { return "The " + std::string(which) + " action of the download " + name; });
}

}  // namespace

App::LoaderData::Action LoaderProgress::Completion() {
    return [self = shared_from_this()](const App::LoaderData::Ptr& d) { self->OnFileLoadDone(d); };
}

void LoaderProgress::addlist(const std::vector<Ostrel::AssetCheck::ItemLine>& fileList,
                             const std::string& subFolderPath) {
    if (fileList.empty()) {
        if (onLoadDone) onLoadDone(true, progressName);
        return;
    }
    subFolderPath_ = subFolderPath;
    pending_.reserve(pending_.size() + fileList.size());
    for (const auto& line : fileList) {
        pending_.push_back({line.fileName, line.md5, line.size});
        pendingBytes_ += static_cast<double>(line.size);
    }
    TopUp();
}

void LoaderProgress::TopUp() {
    std::size_t inFlight = 0;
    for (const auto& d : loaderList)
        if (d->state() != App::LoaderSate::load_error && d->state() != App::LoaderSate::load_done) ++inFlight;
    auto& factory = context.loaders();
    while (inFlight < kWindow && nextPending_ < pending_.size()) {
        Pending& line = pending_[nextPending_++];
        auto data = factory.Load(AssetCheck_Config::GetResourceURL(subFolderPath_, line.fileName), {},
                                 App::LoaderType::HTTP_GET, Completion());
        data->subFolderPath = subFolderPath_;
        data->fileName = std::move(line.fileName);
        data->totalBytes = static_cast<float>(line.size);
        pendingBytes_ -= static_cast<double>(line.size);
        md5_[data.get()] = std::move(line.md5);
        loaderList.push_back(std::move(data));
        ++inFlight;
    }
    if (nextPending_ == pending_.size()) {
        pending_.clear();
        pending_.shrink_to_fit();
        nextPending_ = 0;
        pendingBytes_ = 0.0;
    }
}

void LoaderProgress::FixedUpdate() {
    if (loaderList.empty() && pendingCount() == 0) return;
    double total = finishedListed_ + pendingBytes_;
    double loaded = finishedLoaded_;
    std::size_t failed = 0;
    std::size_t open = 0;
    for (const auto& d : loaderList) {
        total += d->totalBytes;
        loaded += d->downloadedBytes;
        if (d->state() == App::LoaderSate::load_error)
            ++failed;
        else if (d->state() != App::LoaderSate::load_done)
            ++open;
    }
    const float totalMB = static_cast<float>(total) / 1024.0f / 1024.0f;
    const float loadedMB = static_cast<float>(loaded) / 1024.0f / 1024.0f;
    if (open > 0 || pendingCount() > 0) {
        // Saved by now (every action of the load has run): the finished files
        // leave the list with their bytes, and the next lines are asked for.
        const auto finished = std::remove_if(loaderList.begin(), loaderList.end(), [&](const auto& d) {
            if (d->state() != App::LoaderSate::load_done) return false;
            finishedListed_ += d->totalBytes;
            finishedLoaded_ += d->downloadedBytes;
            ++finishedCount_;
            d->data.reset();
            md5_.erase(d.get());
            return true;
        });
        loaderList.erase(finished, loaderList.end());
        TopUp();
        state = App::LoaderSate::loading;
        if (loadedMB > m_loadedSize) {
            const float shown = std::min(loadedMB, totalMB);
            m_loadedSize = shown;
            // A list of empty files has no size to divide by.
            if (onProgress)
                RunAction(progressName, "progress", [&] {
                    onProgress(totalMB > 0.0f ? shown / totalMB : 0.0f, shown, totalMB, progressName);
                });
        }
        return;
    }
    for (const auto& d : loaderList) d->data.reset();
    loaderList.clear();
    md5_.clear();
    if (failed > 0) {
        state = App::LoaderSate::load_error;
        DoError();
        return;
    }
    state = App::LoaderSate::load_done;
    if (onProgress)
        RunAction(progressName, "progress", [&] { onProgress(1.0f, totalMB, totalMB, progressName); });
    if (onLoadDone) {
        // The action may start the next download under this name; keep it alive for the call.
        auto done_action = onLoadDone;
        RunAction(progressName, "completion", [&] { done_action(true, progressName); });
        onProgress = nullptr;
        onLoadDone = nullptr;
    }
}

void LoaderProgress::ReLoad() {
    if (state != App::LoaderSate::loading) return;
    for (const auto& d : loaderList) d->ReLoad(Completion());
}

void LoaderProgress::DoError() {
    state = App::LoaderSate::load_error;
    if (onError) RunAction(progressName, "error", [&] { onError(progressName); });
}

void LoaderProgress::OnFileLoadDone(const App::LoaderData::Ptr& data) {
    std::string error;
    const std::string dataPath = Util::DataPath();
    if (!engine::Directory::Exists(dataPath) && !engine::Directory::CreateDirectory(dataPath, &error))
        engine::Debug::LogError("The data folder " + dataPath + " could not be made: " + error);
    if (data->state() == App::LoaderSate::load_error) {
        engine::Debug::LogWarning("LoadFile Error: " + data->error + " ,fileURL:" + data->path);
        return;
    }
    if (data->state() != App::LoaderSate::load_done) return;
    const auto* bytes = data->bytes();
    const auto expected = md5_.find(data.get());
    const std::string digest =
        bytes ? Util::md5Data(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()))
              : std::string();
    if (!bytes || expected == md5_.end() || digest != expected->second) {
        engine::Debug::LogError("LoadFile Error: the digest " + digest + " of " + data->path +
                                " is not the listed " +
                                (expected == md5_.end() ? std::string("one") : expected->second));
        data->state(App::LoaderSate::load_error);
        return;
    }
    // Keys of the path map carry the module folder, so that "a.lo" of two
    // child games stay two files.
    if (!SaveFileToLocal(data->subFolderPath + data->fileName,
                         AssetCheck_Config::GetLocalPath(data->subFolderPath, data->fileName), *bytes))
        data->state(App::LoaderSate::load_error);
}

bool LoaderProgress::SaveFileToLocal(const std::string& fileName, const std::string& localPath,
                                     const std::vector<std::uint8_t>& content) {
    // The list may come from a script: the path must stay inside the data folder.
    const std::string dataPath = Util::DataPath();
    const std::string relative =
        localPath.rfind(dataPath, 0) == 0 ? localPath.substr(dataPath.size()) : localPath;
    // The names first, then the links of the file's folder (once per folder). The file itself
    // is replaced by a rename, which never follows a link in its place.
    engine::SafePathResult safe = engine::SafePath::JoinLexical(dataPath, relative);
    if (safe) {
        const std::size_t slash = safe.path().rfind('/');
        const std::string folder = slash != std::string::npos && slash >= dataPath.size()
                                       ? safe.path().substr(dataPath.size(), slash - dataPath.size())
                                       : std::string();
        const std::string& problem = FolderProblem(dataPath, folder);
        if (!problem.empty()) safe = engine::SafePathResult::Fail(problem);
    }
    if (!safe || std::string(Ostrel::AssetCheck::ItemLine::CheckPath(fileName)) != "") {
        engine::Debug::LogError("LoadFile Error: " + fileName + " is not saved outside the data folder (" +
                                (safe ? std::string("bad list path") : safe.error()) + ")");
        return false;
    }
    const std::string& path = safe.path();
    if (!AssetUpdata::AssetUpdata_Utils::CreateFileToSync(path, std::span<const std::uint8_t>(content))) {
        engine::Debug::LogError("LoadFile Error: " + path + " could not be saved");
        return false;
    }
    context.paths().AddPath(fileName, path);
    engine::Debug::Log("Downloaded " + fileName + " (" + std::to_string(content.size()) + " bytes)");
    return true;
}

const std::string& LoaderProgress::FolderProblem(const std::string& dataPath,
                                                 const std::string& relativeFolder) {
    auto found = folderProblems_.find(relativeFolder);
    if (found != folderProblems_.end()) return found->second;
    std::string problem;
    if (!relativeFolder.empty() && relativeFolder.find_first_not_of("/\\") != std::string::npos) {
        const engine::SafePathResult folder = engine::SafePath::Join(dataPath, relativeFolder);
        if (!folder) problem = folder.error();
    }
    return folderProblems_.emplace(relativeFolder, std::move(problem)).first->second;
}

void LoaderProgress::Dispose() {
    onProgress = nullptr;
    onLoadDone = nullptr;
    onError = nullptr;
}

}  // namespace DravikGame
