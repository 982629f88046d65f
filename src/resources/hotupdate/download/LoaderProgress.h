#pragma once
// One download of a list of files: one HTTP GET per file on the loader
// factory; each arriving file is checked against its listed MD5 digest, saved
// into the app's data folder and registered in the bundle path map. Listed
// sizes and received bytes add up to a progress in megabytes; the end reports
// success or failure once. A file that does not match its digest, or cannot
// be saved, fails the download and is neither saved nor registered.
// Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "resources/hotupdate/check/ItemLine.h"
#include "resources/loaders/LoaderData.h"

namespace DravikGame {

class LoaderProgress : public std::enable_shared_from_this<LoaderProgress> {
public:
    using ProgressAction =
        std::function<void(float fraction, float loadedMB, float totalMB, const std::string& name)>;
    using DoneAction = std::function<void(bool ok, const std::string& name)>;
    using ErrorAction = std::function<void(const std::string& name)>;

    LoaderProgress() = default;

    std::vector<App::LoaderData::Ptr> loaderList;
    ProgressAction onProgress;
    DoneAction onLoadDone;
    ErrorAction onError;
    std::string progressName;
    App::LoaderSate state = App::LoaderSate::none;
    float m_loadedSize = 0.0f;

    void addlist(const std::vector<Ostrel::AssetCheck::ItemLine>& fileList, const std::string& subFolderPath);
    void FixedUpdate();
    // Puts the failed files back into the queue while the download is loading.
    void ReLoad();
    void DoError();
    void OnFileLoadDone(const App::LoaderData::Ptr& loaderData);
    // Stores one file and registers it; false when it could not be stored.
    bool SaveFileToLocal(const std::string& fileName, const std::string& localPath,
                         const std::vector<std::uint8_t>& content);
    void Dispose();

private:
    App::LoaderData::Action Completion();
    // Why a file may not be saved in a folder below the data folder ("" when it may): each
    // folder's links are resolved once per download, not once per file.
    const std::string& FolderProblem(const std::string& dataPath, const std::string& relativeFolder);
    std::unordered_map<const App::LoaderData*, std::string> md5_;
    std::unordered_map<std::string, std::string> folderProblems_;
};

}  // namespace DravikGame
