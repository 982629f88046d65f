#pragma once
// The queue of load tasks of the older loaders: one task at a time.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "frame/mvc/SingleT.h"
#include "framework/core/SingleT.h"
#include "resources/queued/LoadAssetTask.h"

namespace DravikGame {

class AssetBundleWareHouseLoader : public DravikGame::SingleT<AssetBundleWareHouseLoader> {
public:
    AssetBundleWareHouseLoader() = default;

    std::deque<std::shared_ptr<LoadAssetTask>> m_WaitingLoaderInfo;
    std::shared_ptr<LoadAssetTask> m_Curloading;
    std::map<std::string, std::shared_ptr<LoadAssetTask>> loaderTaskDic;

    std::shared_ptr<LoadAssetTask> AddLoadAssetTask(const std::string& abName,
                                                    std::function<void(AssetBundleLoader&)> OnDone);
    void FixedUpdate();
    void UpdateState();
    void CheckNext();
};

// The progress of a list of tasks.
class LoaderGameProgress {
public:
    std::vector<std::shared_ptr<LoadAssetTask>> loaderList;
    std::function<void(float, const std::string&)> onProgress;
    std::function<void(const std::string&, bool)> onLoadDone;
    std::string progressName;
    LoaderSate state = LoaderSate::none;

    void FixedUpdate();
};

}  // namespace DravikGame
