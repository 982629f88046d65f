#include "resources/queued/AssetBundleWareHouseLoader.h"

namespace DravikGame {

std::shared_ptr<LoadAssetTask> AssetBundleWareHouseLoader::AddLoadAssetTask(
    const std::string& abName, std::function<void(AssetBundleLoader&)> OnDone) {
    const auto it = loaderTaskDic.find(abName);
    if (it != loaderTaskDic.end()) return it->second;
    auto task = std::make_shared<LoadAssetTask>(abName, std::move(OnDone));
    loaderTaskDic[abName] = task;
    m_WaitingLoaderInfo.push_back(task);
    return task;
}

void AssetBundleWareHouseLoader::FixedUpdate() {
    UpdateState();
    CheckNext();
}

void AssetBundleWareHouseLoader::UpdateState() {
    if (!m_Curloading) return;
    if (m_Curloading->state == LoadTaskStatus::Doing) {
        m_Curloading->UpdateState();
        m_Curloading->CheckNext();
        return;
    }
    loaderTaskDic.erase(m_Curloading->abName);
    m_Curloading.reset();
}

void AssetBundleWareHouseLoader::CheckNext() {
    if (m_Curloading || m_WaitingLoaderInfo.empty()) return;
    m_Curloading = m_WaitingLoaderInfo.front();
    m_WaitingLoaderInfo.pop_front();
    m_Curloading->StartLoad();
}

void LoaderGameProgress::FixedUpdate() {
    if (loaderList.empty()) return;
    std::size_t done = 0;
    for (const auto& t : loaderList)
        if (t && t->state == LoadTaskStatus::Done) ++done;
    if (done < loaderList.size()) {
        state = LoaderSate::loading;
        if (onProgress)
            onProgress(static_cast<float>(done) / static_cast<float>(loaderList.size()), progressName);
        return;
    }
    loaderList.clear();
    state = LoaderSate::load_done;
    if (onProgress) onProgress(1.0f, progressName);
    if (onLoadDone) {
        auto done_ = std::move(onLoadDone);
        onLoadDone = nullptr;
        onProgress = nullptr;
        done_(progressName, true);
    }
}

}  // namespace DravikGame
