#pragma once
// The pooled scheduler for single loads: HTTP GET and POST, legacy web
// fetches and bundle opening. One request per path; requests wait in a
// first-in-first-out queue and start at most one per frame on an idle pooled
// loader of their kind (50 per kind); each frame copies the loaders' progress
// into their requests and finishes the loads that ended, running the
// requests' actions. The app root pumps the single instance once per frame.
//
// A request that cannot start at all (an empty path, a kind without loaders)
// ends at once as a load error instead of waiting for ever; an action that
// throws is logged and the request still finishes once. Main thread only;
// actions may call Load and ReLoad, not Reset or Dispose.

#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "brevin/core/state/LuaFunction.h"
#include "frame/mvc/SingleT.h"
#include "framework/core/SingleT.h"
#include "resources/loaders/BaseLoader.h"
#include "resources/loaders/LoaderData.h"

namespace App {

class LoaderFactory : public Ostrel::Framework::SingleT<LoaderFactory> {
public:
    static constexpr std::int32_t MAX_COUNT = 50;

    LoaderFactory();
    ~LoaderFactory() override;
    LoaderFactory(const LoaderFactory&) = delete;
    LoaderFactory& operator=(const LoaderFactory&) = delete;

    // Called with "LoadError:" + the reason of each failed load; set by scripts.
    std::function<void(const std::string&)> onError;
    // The script's function behind onError, when a script set it.
    brevin::LuaFunction onErrorFunction;

    std::map<std::int32_t, std::vector<std::unique_ptr<BaseLoader>>> loaderDic;
    std::map<std::int32_t, bool> loaderIsFullDic;
    std::vector<LoaderData::Ptr> loadingList;
    std::deque<LoaderData::Ptr> dataList;
    std::unordered_map<std::string, LoaderData::Ptr> dataDic;
    bool pause = false;

    void InitLoader(std::int32_t cLoaderType, std::int32_t num);
    static std::unique_ptr<BaseLoader> CreateLoader(std::int32_t cLoaderType);
    // The first idle loader of the kind, or null (then the kind counts as full).
    BaseLoader* GetLoader(std::int32_t cLoaderType);

    // The request of that path: the waiting or running one (onDone added only
    // with autoAddCallback), or a new one at the tail of the queue.
    LoaderData::Ptr Load(const std::string& path, std::any requestParams, std::int32_t loaderType,
                         LoaderData::Action onDone, std::any param = {}, bool autoAddCallback = true);
    // Load without an action; luaCallback joins the request's Lua actions only
    // with autoAddCallback.
    LoaderData::Ptr LuaLoad(const std::string& path, std::any requestParams, std::int32_t loaderType,
                            brevin::LuaFunction luaCallback, std::any param, bool autoAddCallback);
    // Queues a finished request again with onDone as its only action, unless
    // its path is registered.
    void ReLoad(const LoaderData::Ptr& data, LoaderData::Action onDone);
    bool isGameLoadingInProgress(const std::string& path) const;

    // One frame: unless paused, UpdateState then CheckNext.
    void FixedUpdate();
    void UpdateState();
    void CheckNext();
    void StartLoad(BaseLoader* loader, const LoaderData::Ptr& data);

    void Pause() { pause = true; }
    void Play() { pause = false; }
    // Cancels the running loads and queues them again behind the waiting ones.
    void Reset();
    // Cancels the running loads and forgets them; their actions never run.
    void Dispose();

private:
    // The finishing steps of a request whose loader (or lack of one) ended it.
    void Finish(const LoaderData::Ptr& data, BaseLoader* loader);
    void Unregister(const LoaderData::Ptr& data);
};

}  // namespace App
