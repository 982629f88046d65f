/*
 * Finds scene texts by name and swaps the active scene's objects for the ones they describe. Both
 * the immediate and the asynchronous load end in Activate, which looks up, parses, clears,
 * instantiates and then notifies. Build scenes, the active name and the callback share one static
 * State without a lock.
 */
#include "engine/scenes/SceneManager.h"

#include <map>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/bundles/AssetBundle.h"
#include "engine/core/AsyncPump.h"
#include "engine/core/Debug.h"
#include "engine/core/JsonReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

struct State {
    // The transparent comparator lets SceneText search with a string_view without building a
    // string.
    std::map<std::string, std::string, std::less<>> build;
    std::string active;
    std::function<void(const std::string&)> loaded;
};

State& S() {
    static State s;
    return s;
}

// Build scenes come first, so one hides a bundle scene of the same name. Among bundles, the first
// that has the name wins.
std::optional<std::string> SceneText(std::string_view name) {
    if (const auto it = S().build.find(name); it != S().build.end()) return it->second;
    for (const auto& bundle : AssetBundle::GetAllLoadedAssetBundles())
        if (auto text = bundle->SceneTemplate(name)) return text;
    return std::nullopt;
}

class SceneLoad final : public AsyncOperation {
public:
    void Advance() { SetProgress(0.5f); }
    void Done() { Finish(); }
};

// Every tree is turned into a template before anything is destroyed, so an unknown or damaged
// scene leaves the current objects and the active name as they were.
bool Activate(const std::string& name) {
    const auto text = SceneText(name);
    if (!text) {
        Debug::LogError("Scene '" + name +
                        "' couldn't be loaded: it is not in the build nor in an open bundle");
        return false;
    }
    const auto doc = JsonReader::Parse(*text);
    std::vector<GameObjectTemplatePtr> roots;
    // A missing "objects" key is accepted and gives an empty scene; only a value that is not an
    // array is refused.
    if (doc.is_discarded() || !doc.is_object() || (doc.contains("objects") && !doc["objects"].is_array())) {
        Debug::LogError("Scene '" + name + "' is damaged");
        return false;
    }
    if (doc.contains("objects")) {
        for (const auto& tree : doc["objects"]) {
            std::string error;
            auto t = GameObjectTemplate::FromJson(name, tree, &error);
            if (!t) {
                Debug::LogError("Scene '" + name + "' is damaged: " + error);
                return false;
            }
            roots.push_back(std::move(t));
        }
    }
    if (Scene* scene = Scene::Active()) {
        // Runs before the new objects are made, so that they are not destroyed along with the old
        // ones.
        for (GameObject* go : scene->GetRootGameObjects())
            if (!go->dontDestroyOnLoad()) Object::DestroyImmediate(go);
    }
    for (const auto& t : roots) t->Instantiate(nullptr);
    // Set before the callback, so activeSceneName() already gives the new name inside it.
    S().active = name;
    if (S().loaded) S().loaded(name);
    return true;
}

}  // namespace

void SceneManager::AddBuildScene(std::string name, std::string templateJson) {
    S().build[std::move(name)] = std::move(templateJson);
}

void SceneManager::ClearBuildScenes() {
    S().build.clear();
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(S().build.size());
}

bool SceneManager::HasScene(std::string_view name) {
    return SceneText(name).has_value();
}

bool SceneManager::LoadScene(std::string_view name) {
    return Activate(std::string(name));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string name) {
    if (!HasScene(name)) {
        Debug::LogError("Scene '" + name +
                        "' couldn't be loaded: it is not in the build nor in an open bundle");
        return nullptr;
    }
    auto op = std::make_shared<SceneLoad>();
    // The first step only reports progress and returns false to be run again; the second activates
    // and returns true. The lambda shares ownership of the operation, so the load goes on even if
    // the caller drops the pointer.
    AsyncPump::Instance().Add([op, name, step = 0]() mutable {
        if (step++ == 0) {
            op->Advance();
            return false;
        }
        // The text is looked up again here, so the scenes registered or open at this moment count,
        // not those at the time of the request.
        Activate(name);
        op->Done();
        return true;
    });
    return op;
}

const std::string& SceneManager::activeSceneName() {
    return S().active;
}

void SceneManager::SetSceneLoaded(std::function<void(const std::string&)> callback) {
    S().loaded = std::move(callback);
}

// Only this state is replaced; objects already in the scene stay.
void SceneManager::Reset() {
    S() = State{};
}

}  // namespace engine
