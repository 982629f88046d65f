#pragma once
// The hot update's driver. At start-up: the version XML, the app-version
// check, then the home module "assetbundleinfo" compared with the content
// server and every differing file downloaded. Later, on demand from the
// scripts, the same for child modules. It reports to the update screen only
// through facade notices. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/mvc/SingleT.h"
#include "framework/core/SingleT.h"
#include "resources/hotupdate/HotUpdateContext.h"
#include "resources/hotupdate/check/AssetCheck_XmlCfg.h"
#include "resources/hotupdate/check/ItemLine.h"
#include "resources/hotupdate/check/ItemModule.h"
#include "resources/hotupdate/download/LoaderProgress.h"

namespace Ostrel::AssetCheck {

class ResourceUpdate : public Ostrel::Framework::SingleT<ResourceUpdate> {
public:
    using ProgressAction = DravikGame::LoaderProgress::ProgressAction;
    using DoneAction = DravikGame::LoaderProgress::DoneAction;
    using ErrorAction = DravikGame::LoaderProgress::ErrorAction;

    ResourceUpdate() = default;

    AssetCheck_XmlCfg ac_XmlCfg;
    std::function<void()> onUpdateLoadDone;
    std::map<std::string, std::shared_ptr<DravikGame::LoaderProgress>> loaderProgressesDic;
    std::vector<std::string> removeList;
    bool isbool = false;
    // Where the driver fetches, registers and reports, and the modules it steps;
    // the version reader and the modules the driver runs take the same.
    HotUpdateContext context = HotUpdateContext::Default();

    // The start-up check against the version file at configURL; onLoadDone
    // once the home module is current.
    void CheckStartLoad(const std::string& configURL, std::function<void()> onLoadDone);
    void StartCheckHome();
    bool CheckBigNewVersion() const;
    int CheckIsLoadChildModule(const std::string& childName);
    int NeedLoadSingleGame(const std::string& moduleName) { return CheckIsLoadChildModule(moduleName); }
    bool CheckIsLoadingInProgress(const std::string& childName) const;
    void AsyncLoadChildModule(const std::string& childName,
                              std::function<void(bool, const std::string&)> callBack,
                              std::function<void(float, const std::string&)> progress_callBack,
                              std::function<void(const std::string&)> error_callBack);
    void ReLoadGameFile();
    void LoadFileList(const std::string& subFolderPath, const std::vector<ItemLine>& fileList,
                      DoneAction onLoadDone, ProgressAction onProgress, ErrorAction onError,
                      const std::string& progressName);
    void FixedUpdate();
    void OnApplicationPause(bool pause);
    void OnApplicationFocus(bool) {}

private:
    // Callbacks hold this instead of the driver itself: a driver that is gone
    // (replaced) before an answer arrives gets no call.
    std::shared_ptr<ResourceUpdate*> self_ = std::make_shared<ResourceUpdate*>(this);
    template <class F>
    auto Guarded(F f) {
        return [weak = std::weak_ptr<ResourceUpdate*>(self_), f](auto&&... args) {
            if (auto self = weak.lock()) f(**self, std::forward<decltype(args)>(args)...);
        };
    }
    // The home module's actions, made once.
    ItemModule::SuccessAction homeSuccess_;
    ItemModule::ProgressAction homeProgress_;
    ItemModule::ErrorAction homeError_;
};

}  // namespace Ostrel::AssetCheck
