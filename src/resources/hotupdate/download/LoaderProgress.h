#pragma once
// One download of a list of files: one HTTP GET per file on the loader
// factory; each arriving file is checked against its listed MD5 digest, saved
// into the app's data folder and registered in the bundle path map. Listed
// sizes and received bytes add up to a progress in megabytes; the end reports
// success or failure once. A file that does not match its digest, or cannot
// be saved, fails the download and is neither saved nor registered.
//
// A list may hold millions of lines: only kWindow requests at a time are asked
// of the loader factory (the rest wait here as small path, digest and size
// records), a finished file leaves the request list (its bytes go with it),
// and a step walks only the requests in flight and the failed ones.
// Main thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "resources/hotupdate/HotUpdateContext.h"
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

    // Requests in flight or failed (done ones leave it), in list order.
    std::vector<App::LoaderData::Ptr> loaderList;
    // The most requests of one download asked of the factory at once.
    static constexpr std::size_t kWindow = 50;
    ProgressAction onProgress;
    DoneAction onLoadDone;
    ErrorAction onError;
    std::string progressName;
    App::LoaderSate state = App::LoaderSate::none;
    float m_loadedSize = 0.0f;
    // The loader factory it asks and the path map it registers in.
    Ostrel::AssetCheck::HotUpdateContext context = Ostrel::AssetCheck::HotUpdateContext::Default();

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

    // Lines not yet asked of the factory.
    std::size_t pendingCount() const { return pending_.size() - nextPending_; }

private:
    struct Pending {
        std::string fileName;
        std::string md5;
        std::int64_t size = 0;
    };
    App::LoaderData::Action Completion();
    // Why a file may not be saved in a folder below the data folder ("" when it may): each
    // folder's links are resolved once per download, not once per file.
    const std::string& FolderProblem(const std::string& dataPath, const std::string& relativeFolder);
    // Asks the factory for pending lines until kWindow requests are in flight.
    void TopUp();

    std::unordered_map<const App::LoaderData*, std::string> md5_;
    std::vector<Pending> pending_;
    std::size_t nextPending_ = 0;
    std::string subFolderPath_;
    double pendingBytes_ = 0.0;    // listed sizes of the lines not yet asked
    double finishedListed_ = 0.0;  // listed sizes of the files done and gone from the list
    double finishedLoaded_ = 0.0;  // their received bytes
    std::size_t finishedCount_ = 0;
    std::unordered_map<std::string, std::string> folderProblems_;
};

}  // namespace DravikGame
