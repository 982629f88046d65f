#pragma once
// Scene switching for the scripts: a build scene by name, or a scene carried
// by a bundle, whose bundle (and any extra bundles, with their dependencies)
// is opened first through the request queue. One combined percentage from 0
// to 100 goes to the loading callback: the bundle phase follows the opening
// progress (0 to 50), the scene phase rises by a fixed step per frame (at
// least 50 frames). One load at a time; a second replaces the callbacks of the
// first. An unknown scene is an error line and no `loaded`. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/routine/Routine.h"
#include "frame/mvc/SingleT.h"
#include "framework/core/SingleT.h"

namespace Ostrel::Game {

class GameSceneManager : public Ostrel::Framework::SingleT<GameSceneManager> {
public:
    using Action = std::function<void()>;
    using Percent = std::function<void(int)>;

    GameSceneManager() = default;

    void LoadBuildScene(const std::string& name, Action preLoad, Percent loading, Action loaded);
    void LoadDynamicScene(std::string assetbundle, Action preLoad, Percent loading, Action loaded,
                          const std::optional<std::vector<std::string>>& _append_assetbundlelist);
    void OnSceneAbLoadProgress(float progress);
    void OnSceneAbLoaded();
    engine::Routine AsyncHandle(std::shared_ptr<engine::AsyncOperation> _sync);

    const std::string& level_name() const { return level_name_; }
    float assetLoadPercent() const { return assetLoadPercent_; }
    float sceneLoadPercent() const { return sceneLoadPercent_; }

private:
    void StartScenePhase();

    Percent loading_;
    Action loaded_;
    std::string level_name_;
    float assetLoadPercent_ = 0;
    float sceneLoadPercent_ = 0;
};

}  // namespace Ostrel::Game
