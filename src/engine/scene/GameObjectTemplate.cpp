/*
 * Turns a JSON tree into live objects in two stages. Parse and FromJson run Check over the whole
 * tree, and a template is constructed only when it passes, so Builder can read names, types and
 * lists without testing their kinds again. A Builder then works in a fixed order: Build makes the
 * objects inactive and records ids, ApplyFields sets the fields once the ids are known, and
 * Activate restores the active flags. Instantiate runs all three steps; Problems stops after the
 * fields, returns the collected messages and destroys the tree.
 */
#include "engine/scene/GameObjectTemplate.h"

#include <exception>
#include <map>
#include <set>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/JsonReader.h"
#include "engine/io/File.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SerializedFields.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Walks depth first and stops at the first fault, with its reason in `error`. The same `ids` set
// goes through the whole recursion, so a repeated id is found even between distant branches.
bool Check(const nlohmann::json& node, int depth, std::set<std::int64_t>& ids, std::string& error) {
    auto fail = [&](const std::string& why) {
        error = why;
        return false;
    };
    // The root is depth 0, so a node at depth 64 passes and one at 65 is refused. This also bounds
    // the recursion in Build.
    if (depth > GameObjectTemplate::kMaxDepth) return fail("the tree is nested too deeply");
    if (!node.is_object()) return fail("an object entry is not a JSON object");
    // `node` is const, and operator[] on a const JSON object has undefined behaviour for a missing
    // key, so contains must come first here and below.
    if (node.contains("name") && !node["name"].is_string()) return fail("an object name is not a text");
    if (node.contains("active") && !node["active"].is_boolean())
        return fail("an active flag is not true or false");
    if (node.contains("layer") && !node["layer"].is_number_integer())
        return fail("a layer is not an integer");
    auto checkId = [&](const nlohmann::json& n) {
        if (!n.contains("id")) return true;
        if (!n["id"].is_number_integer()) return fail("an id is not an integer");
        // Objects and components share one set: an object with id 3 and a component with id 3
        // clash, since a reference could not tell them apart.
        if (!ids.insert(n["id"].get<std::int64_t>()).second)
            return fail("the id " + n["id"].dump() + " is used twice");
        return true;
    };
    if (!checkId(node)) return false;
    if (node.contains("components")) {
        if (!node["components"].is_array()) return fail("components is not a list");
        for (const auto& c : node["components"]) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                return fail("a component entry has no type");
            // Only the outer form is checked here. Whether a field exists and accepts its value
            // shows up in ApplyFields.
            if (c.contains("fields") && !c["fields"].is_object())
                return fail("the fields of a component are not an object");
            if (!checkId(c)) return false;
        }
    }
    if (node.contains("children")) {
        if (!node["children"].is_array()) return fail("children is not a list");
        for (const auto& child : node["children"])
            if (!Check(child, depth + 1, ids, error)) return false;
    }
    return true;
}

// Serves a single tree, as its lists and id map are never cleared. It is also the context handed
// to the field setters, which resolve references through it.
class Builder final : public FieldContext {
public:
    // With `problems`, what would be logged is recorded there instead (and an unknown
    // component type is not added).
    explicit Builder(std::string templateName, std::vector<std::string>* problems = nullptr)
        : templateName_(std::move(templateName)), problems_(problems) {}

    void Report(const std::string& text) const {
        if (problems_ != nullptr)
            problems_->push_back(text);
        else
            Debug::LogError("Template " + templateName_ + ": " + text);
    }

    // Gives null both for a value that is not {"ref": integer} and for an id that was not
    // recorded. Whether the object found has the type a field needs is not tested here.
    Object* Resolve(const nlohmann::json& value) const override {
        if (!value.is_object() || !value.contains("ref") || !value["ref"].is_number_integer()) return nullptr;
        const auto it = byId_.find(value["ref"].get<std::int64_t>());
        return it == byId_.end() ? nullptr : it->second;
    }

    // Records each object before its children, so activation_ ends up in pre-order, which Activate
    // depends on.
    GameObject* Build(const nlohmann::json& node, Transform* parent) {
        const auto name = node.find("name");
        GameObject* go =
            GameObject::Create(name != node.end() ? name->get<std::string>() : std::string("GameObject"));
        // Must come before components are added: on an active object AddComponent would run Awake
        // and OnEnable at once, with the fields still unset.
        go->SetActive(false);
        if (parent) go->transform()->SetParent(parent, false);
        if (node.contains("layer")) go->set_layer(node["layer"].get<int>());
        if (node.contains("id")) byId_[node["id"].get<std::int64_t>()] = go;
        const auto active = node.find("active");
        // A missing flag counts as true. It is only noted here and applied in Activate.
        activation_.push_back({go, active == node.end() || active->get<bool>()});
        if (node.contains("components")) {
            for (const auto& c : node["components"]) {
                const std::string type = c["type"].get<std::string>();
                Component* comp = nullptr;
                if (type == "RectTransform") {
                    // Create already gave the object a Transform, so this converts it, and a
                    // "Transform" entry below just picks up the existing one.
                    comp = go->AddComponent<RectTransform>();
                } else if (type == "Transform") {
                    comp = go->transform();
                } else if (problems_ != nullptr && !ComponentRegistry::Instance().Contains(type)) {
                    // Tested before AddComponent, which would report the unknown name itself
                    // instead of adding it to the caller's list.
                    Report("no component type " + type + " is registered");
                    continue;
                } else {
                    comp = go->AddComponent(type);
                }
                if (!comp) continue;  // reported by AddComponent
                // Reached only for a component that exists, so a reference to a skipped one
                // resolves to null.
                if (c.contains("id")) byId_[c["id"].get<std::int64_t>()] = comp;
                // Keeps a pointer into the JSON, not a copy, so the tree must stay alive and
                // unchanged until ApplyFields is done.
                if (c.contains("fields")) pending_.push_back({comp, type, &c["fields"]});
            }
        }
        // transform() is read after the component loop, because a RectTransform entry may have
        // replaced the one from Create.
        if (node.contains("children"))
            for (const auto& child : node["children"]) Build(child, go->transform());
        return go;
    }

    // Runs after the whole tree is built, so a field may refer forward: in the header's example
    // the Button on Panel names id 3, its child Label, which does not exist yet when the Button is
    // added.
    void ApplyFields() {
        // A transform may have been replaced by a RectTransform after an entry was made;
        // such entries are skipped by the Ref check below.
        for (const auto& p : pending_) {
            if (!p.component.Get()) continue;
            for (const auto& [field, value] : p.fields->items()) {
                const auto* setter = SerializedFields::Instance().Find(p.type, field);
                if (!setter) {
                    Report(p.type + " has no serialised field " + field);
                    continue;
                }
                // A setter that throws a std::exception costs only its own field; the loop goes on
                // with the next.
                try {
                    (*setter)(*p.component.Get(), value, *this);
                } catch (const std::exception& e) {
                    Report("field " + p.type + "." + field + ": " + e.what());
                }
            }
        }
    }

    // Recorded root first, in hierarchy order: the whole tree is built and its
    // fields set before the first object wakes. Set from the leaves up, so the
    // tree wakes when its root does and every Awake already sees the active
    // objects below it, as in a template's instance on the device.
    void Activate() {
        // For a recorded order Panel, A, A1, B this visits B, A1, A, Panel, so every descendant
        // gets its flag while the root is still inactive.
        for (auto it = activation_.rbegin(); it != activation_.rend(); ++it)
            if (auto* go = it->object.Get()) go->SetActive(it->active);
    }

private:
    // A Ref rather than a pointer, since the component may be gone by the time its fields are
    // applied.
    struct Pending {
        Ref<Component> component;
        std::string type;
        const nlohmann::json* fields;
    };
    struct Activation {
        Ref<GameObject> object;
        bool active;
    };
    std::string templateName_;
    std::vector<std::string>* problems_;
    std::map<std::int64_t, Object*> byId_;
    std::vector<Pending> pending_;
    std::vector<Activation> activation_;
};

}  // namespace

// Malformed text arrives as a discarded value, not as an exception. `error` may be null when the
// caller does not want the reason.
std::shared_ptr<GameObjectTemplate> GameObjectTemplate::Parse(std::string name, std::string_view json,
                                                              std::string* error) {
    nlohmann::json tree = JsonReader::Parse(json);
    if (tree.is_discarded()) {
        if (error) *error = "template " + name + " is not valid JSON";
        return nullptr;
    }
    return FromJson(std::move(name), std::move(tree), error);
}

std::shared_ptr<GameObjectTemplate> GameObjectTemplate::FromJson(std::string name, nlohmann::json tree,
                                                                 std::string* error) {
    std::set<std::int64_t> ids;
    std::string why;
    if (!Check(tree, 0, ids, why)) {
        if (error) *error = "template " + name + ": " + why;
        return nullptr;
    }
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<GameObjectTemplate>(new GameObjectTemplate(std::move(name), std::move(tree)));
}

std::shared_ptr<GameObjectTemplate> GameObjectTemplate::LoadFromFile(std::string name,
                                                                     const std::string& filePath) {
    std::string error;
    const auto text = File::ReadAllText(filePath, &error);
    if (!text) {
        Debug::LogError("Template " + name + " cannot be read: " + error);
        return nullptr;
    }
    auto t = Parse(std::move(name), *text, &error);
    // The message from Parse already contains the template's name, so it is logged as it stands.
    if (!t) Debug::LogError(error);
    return t;
}

// Builds real objects in the active scene and runs the real setters on them, so the messages come
// from the same steps an instance goes through.
std::vector<std::string> GameObjectTemplate::Problems() const {
    std::vector<std::string> problems;
    Builder builder(name_, &problems);
    GameObject* root = builder.Build(tree_, nullptr);
    Ref<GameObject> built(root);
    builder.ApplyFields();
    // Never activated: nothing of it woke; it goes at once.
    if (GameObject* go = built.Get()) Object::DestroyImmediate(go);
    return problems;
}

GameObject* GameObjectTemplate::Instantiate(Transform* parent) const {
    Builder builder(name_);
    GameObject* root = builder.Build(tree_, parent);
    // Scripts woken by Activate may destroy the root; the Ref then yields null instead of a
    // dangling pointer.
    Ref<GameObject> keep(root);
    builder.ApplyFields();
    builder.Activate();
    return keep.Get();
}

}  // namespace engine
