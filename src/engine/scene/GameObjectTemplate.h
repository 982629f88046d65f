#pragma once
// A template (prefab): a JSON tree of objects with their components and the
// components' serialised fields.
//
//     {"name": "Panel", "active": true, "layer": 5, "id": 1,
//      "components": [{"type": "RectTransform", "fields": {"sizeDelta": [200, 80]}},
//                     {"type": "Button", "id": 2, "fields": {"target": {"ref": 3}}}],
//      "children": [{"name": "Label", "id": 3, "components": [...]}]}
//
// "id" is optional and only names an object or component for {"ref": id}
// values inside the same template. A "Transform" or "RectTransform" entry sets
// up the object's own transform (RectTransform turns it into one); any other
// type is added by its ComponentRegistry name. Instantiate builds the whole
// tree inactive, sets every field (references resolved to the new objects),
// then activates it, so Awake and OnEnable see their fields set.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;
class Transform;

class GameObjectTemplate {
public:
    static constexpr int kMaxDepth = 64;

    // Checks the tree's form; null with the reason in error for a damaged tree.
    static std::shared_ptr<GameObjectTemplate> Parse(std::string name, std::string_view json,
                                                     std::string* error);
    static std::shared_ptr<GameObjectTemplate> FromJson(std::string name, nlohmann::json tree,
                                                        std::string* error);

    // As a built-in resource type (engine::Resources): "LoadPrefabs/Name" finds Name.prefab.
    static constexpr std::array<std::string_view, 2> kExtensions = {".prefab", ".json"};
    static std::shared_ptr<GameObjectTemplate> LoadFromFile(std::string name, const std::string& filePath);

    // The asset's name (the file it came from); the root object's own name is in tree().
    const std::string& name() const { return name_; }
    const nlohmann::json& tree() const { return tree_; }

    // A new copy of the tree under `parent` (null: a scene root), keeping its
    // local placement. Unknown component types and fields are reported and
    // skipped; the object is still made.
    GameObject* Instantiate(Transform* parent = nullptr) const;

    // What an instance would report, without making one that wakes: unknown
    // component types and fields, field values of the wrong form, references
    // that name nothing of the needed type inside the template. Empty when the
    // template is sound for the components registered now.
    std::vector<std::string> Problems() const;

private:
    GameObjectTemplate(std::string name, nlohmann::json tree)
        : name_(std::move(name)), tree_(std::move(tree)) {}
    std::string name_;
    nlohmann::json tree_;
};

using GameObjectTemplatePtr = std::shared_ptr<GameObjectTemplate>;

}  // namespace engine
