/*
 * Keeps the plan of one load and the loader now at work; StartLoad fills the plan, and FixedUpdate
 * consumes it from the front.
 */
#pragma once
// One queued load: the bundle's dependencies one after another, deepest
// first, then the bundle itself.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "resources/queued/AssetBundleLoader.h"

namespace DravikGame {

enum class LoadTaskStatus : std::int32_t { None = 0, Todo = 0, Doing = 1, Done = 2, Error = 3 };

class LoadAssetTask {
public:
    LoadAssetTask(std::string abName, std::function<void(AssetBundleLoader&)> loadDone);

    std::deque<std::shared_ptr<AssetBundleLoader>> m_DependeceLoaderInfo;
    // Used as a set of planned keys: each key is stored as its own value.
    std::map<std::string, std::string> m_DependeceDic;
    // May point to the same object as bundleLoader; resetting it then drops only this reference.
    std::shared_ptr<AssetBundleLoader> m_Curloading;
    std::shared_ptr<AssetBundleLoader> bundleLoader;
    float progress = 0;
    std::string abName;
    std::string error;
    LoadTaskStatus state = LoadTaskStatus::None;
    std::function<void(AssetBundleLoader&)> loadDone;

    void StartLoad();
    void FixedUpdate();
    void UpdateState();
    void CheckNext();
    void LoadTaskDone(bool ok);
    static std::string GetSubFolderPath(const std::string& path);

private:
    void PlanDependencies(const std::string& name);
};

}  // namespace DravikGame
