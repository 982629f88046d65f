#pragma once
// Scenes by name: the build's scenes (registered at start-up) and the scenes
// carried by the bundles that are open. A scene is a template text
// {"objects": [tree, ...]} (see GameObjectTemplate). Loading one replaces the
// scene's objects: every root object not kept with DontDestroyOnLoad is
// destroyed and the scene's objects are made. The asynchronous load reports
// progress 0.5 after its first frame and finishes, activated, in its second;
// activation is never held back. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.h"

namespace engine {

class SceneManager {
public:
    static void AddBuildScene(std::string name, std::string templateJson);
    static void ClearBuildScenes();
    static int sceneCountInBuildSettings();
    // Whether a build scene or an open bundle's scene has that name.
    static bool HasScene(std::string_view name);

    // Loads at once; false (and an error line) for an unknown or damaged scene.
    static bool LoadScene(std::string_view name);
    // Null (and an error line) for an unknown scene.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string name);

    // The name of the scene loaded last ("" before any).
    static const std::string& activeSceneName();
    // Called after every load with the scene's name.
    static void SetSceneLoaded(std::function<void(const std::string&)> callback);

    // Forgets build scenes, the active name and the callback (a fresh world in tests).
    static void Reset();
};

}  // namespace engine
