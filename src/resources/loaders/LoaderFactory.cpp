#include "resources/loaders/LoaderFactory.h"

#include <algorithm>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Guard.h"
#include "resources/loaders/LoaderAssetBundle.h"
#include "resources/loaders/LoaderVellWebRequestGet.h"
#include "resources/loaders/LoaderVellWebRequestPost.h"
#include "resources/loaders/LoaderWWW.h"

namespace App {

namespace {

template <class F>
void Guarded(const char* what, F&& f) {
    engine::RunGuarded(f, [what] { return std::string(what) + " failed"; });
}

}  // namespace

LoaderFactory::LoaderFactory() {
    for (std::int32_t kind :
         {LoaderType::WWW, LoaderType::HTTP_GET, LoaderType::HTTP_POST, LoaderType::ASSET_BUNDLE})
        InitLoader(kind, MAX_COUNT);
}

LoaderFactory::~LoaderFactory() {
    for (auto& [kind, pool] : loaderDic)
        for (auto& loader : pool) loader->Clear();
}

void LoaderFactory::InitLoader(std::int32_t cLoaderType, std::int32_t num) {
    auto it = loaderDic.find(cLoaderType);
    if (it == loaderDic.end()) {
        it = loaderDic.emplace(cLoaderType, std::vector<std::unique_ptr<BaseLoader>>()).first;
        loaderIsFullDic[cLoaderType] = num < 1;
    }
    auto& pool = it->second;
    if (static_cast<std::int32_t>(pool.size()) >= num) return;
    for (std::int32_t i = 0; i < num; ++i) {
        auto loader = CreateLoader(cLoaderType);
        if (!loader) continue;
        loader->state(LoaderSate::none);
        pool.push_back(std::move(loader));
    }
}

std::unique_ptr<BaseLoader> LoaderFactory::CreateLoader(std::int32_t cLoaderType) {
    switch (cLoaderType) {
        case LoaderType::ASSET_BUNDLE:
            return std::make_unique<LoaderAssetBundle>();
        case LoaderType::HTTP_GET:
            return std::make_unique<LoaderVellWebRequestGet>();
        case LoaderType::HTTP_POST:
            return std::make_unique<LoaderVellWebRequestPost>();
        case LoaderType::WWW:
            return std::make_unique<LoaderWWW>();
        default:
            return nullptr;
    }
}

BaseLoader* LoaderFactory::GetLoader(std::int32_t cLoaderType) {
    auto it = loaderDic.find(cLoaderType);
    if (it == loaderDic.end()) return nullptr;
    for (auto& loader : it->second)
        if (loader->state() == LoaderSate::none) return loader.get();
    loaderIsFullDic[cLoaderType] = true;
    return nullptr;
}

LoaderData::Ptr LoaderFactory::Load(const std::string& path, std::any requestParams, std::int32_t loaderType,
                                    LoaderData::Action onDone, std::any param, bool autoAddCallback) {
    if (auto it = dataDic.find(path); it != dataDic.end()) {
        if (autoAddCallback) it->second->loadDone.push_back(std::move(onDone));
        return it->second;
    }
    auto data = std::make_shared<LoaderData>();
    data->param = std::move(param);
    data->path = path;
    data->requestParams = std::move(requestParams);
    data->ResetId();
    data->loadType = loaderType;
    data->assetType = 0;
    data->state(LoaderSate::none);
    data->loadDone.push_back(std::move(onDone));
    data->loader = nullptr;
    dataDic[path] = data;
    dataList.push_back(data);
    return data;
}

LoaderData::Ptr LoaderFactory::LuaLoad(const std::string& path, std::any requestParams,
                                       std::int32_t loaderType, brevin::LuaFunction luaCallback,
                                       std::any param, bool autoAddCallback) {
    auto data = Load(path, std::move(requestParams), loaderType, nullptr, std::move(param), false);
    if (autoAddCallback) data->luaLoadDone.push_back(std::move(luaCallback));
    return data;
}

void LoaderFactory::ReLoad(const LoaderData::Ptr& data, LoaderData::Action onDone) {
    if (!data || dataDic.count(data->path) != 0) return;
    dataDic[data->path] = data;
    data->loadDone.clear();
    data->loadDone.push_back(std::move(onDone));
    dataList.push_back(data);
}

bool LoaderFactory::isGameLoadingInProgress(const std::string& path) const {
    return dataDic.count(path) != 0;
}

void LoaderFactory::FixedUpdate() {
    if (pause) return;
    UpdateState();
    CheckNext();
}

void LoaderFactory::Unregister(const LoaderData::Ptr& data) {
    auto it = dataDic.find(data->path);
    if (it != dataDic.end() && it->second == data) dataDic.erase(it);
}

void LoaderFactory::UpdateState() {
    for (std::size_t i = loadingList.size(); i-- > 0;) {
        if (i >= loadingList.size()) continue;
        LoaderData::Ptr data = loadingList[i];
        BaseLoader* loader = data->loader;
        if (loader == nullptr) continue;
        switch (loader->state()) {
            case LoaderSate::none:
                loader->Clear();
                Unregister(data);
                loadingList.erase(loadingList.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            case LoaderSate::loading:
                data->progress = loader->progress;
                data->downloadedBytes = loader->downloadedBytes;
                loader->FixedUpdate();
                break;
            case LoaderSate::load_done:
                data->data = loader->InterpreteData(data->assetType);
                data->downloadedBytes = loader->downloadedBytes;
                Finish(data, loader);
                break;
            case LoaderSate::load_error:
                if (onError)
                    Guarded("The loader factory's error action",
                            [&] { onError("LoadError:" + loader->error); });
                data->data.reset();
                Finish(data, loader);
                break;
        }
    }
}

void LoaderFactory::Finish(const LoaderData::Ptr& data, BaseLoader* loader) {
    if (loader != nullptr) {
        data->state(loader->state());
        data->error = loader->error;
    }
    Unregister(data);
    // The actions may queue new loads (also of this path); they cannot reach this list.
    std::vector<LoaderData::Action> actions;
    actions.swap(data->loadDone);
    for (const auto& action : actions)
        if (action) Guarded("A load's finishing action", [&] { action(data); });
    std::vector<brevin::LuaFunction> luaActions;
    luaActions.swap(data->luaLoadDone);
    for (const auto& f : luaActions)
        if (f.IsValid()) Guarded("A load's Lua action", [&] { f.Call(data); });
    if (loader != nullptr) {
        loaderIsFullDic[data->loadType] = false;
        loader->Clear();
        auto it = std::find(loadingList.begin(), loadingList.end(), data);
        if (it != loadingList.end()) loadingList.erase(it);
    }
    data->loader = nullptr;
}

void LoaderFactory::CheckNext() {
    if (dataList.empty()) return;
    LoaderData::Ptr head = dataList.front();
    const bool known = loaderDic.count(head->loadType) != 0;
    if (head->path.empty() || !known) {
        // Nothing could ever start it: it ends now instead of holding the queue.
        dataList.pop_front();
        head->state(LoaderSate::load_error);
        head->error = head->path.empty() ? "The load path is empty"
                                         : "Unknown loader kind " + std::to_string(head->loadType);
        head->data.reset();
        if (onError)
            Guarded("The loader factory's error action", [&] { onError("LoadError:" + head->error); });
        Finish(head, nullptr);
        return;
    }
    if (loaderIsFullDic[head->loadType]) return;
    BaseLoader* loader = GetLoader(head->loadType);
    if (loader == nullptr) return;
    dataList.pop_front();
    StartLoad(loader, head);
}

void LoaderFactory::StartLoad(BaseLoader* loader, const LoaderData::Ptr& data) {
    if (loader == nullptr || !data) return;
    loader->Load(data->path, data->requestParams);
    data->loader = loader;
    loadingList.push_back(data);
}

void LoaderFactory::Reset() {
    pause = true;
    for (std::size_t i = loadingList.size(); i-- > 0;) {
        LoaderData::Ptr data = loadingList[i];
        if (data->loader != nullptr) data->loader->Clear();
        data->loader = nullptr;
        data->state(LoaderSate::none);
        data->downloadedBytes = 0.0f;
        data->data.reset();
        dataList.push_back(data);
        dataDic[data->path] = data;
        loaderIsFullDic[data->loadType] = false;
    }
    loadingList.clear();
    pause = false;
}

void LoaderFactory::Dispose() {
    for (std::size_t i = loadingList.size(); i-- > 0;) {
        LoaderData::Ptr data = loadingList[i];
        loaderIsFullDic[data->loadType] = false;
        Unregister(data);
        if (data->loader != nullptr) data->loader->Clear();
        data->loader = nullptr;
    }
    loadingList.clear();
}

}  // namespace App
