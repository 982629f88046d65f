#include "engine/resources/Resources.h"

#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/io/File.h"
#include "engine/io/SafePath.h"

namespace engine {

namespace {

// A path as the caller spelled it, or the resolved file path without extension.
struct Key {
    std::type_index type;
    std::string path;
    bool resolved;
    bool operator==(const Key& other) const {
        return type == other.type && resolved == other.resolved && path == other.path;
    }
};

struct KeyHash {
    std::size_t operator()(const Key& k) const {
        return std::hash<std::string>{}(k.path) ^ (k.type.hash_code() * 0x9e3779b97f4a7c15ull);
    }
};

struct ResourceState {
    std::string root;
    std::unordered_map<Key, std::shared_ptr<void>, KeyHash> cache;
};

ResourceState& State() {
    static ResourceState state;
    return state;
}

}  // namespace

void Resources::SetRoot(std::string folder) {
    State().root = std::move(folder);
    ClearCache();
}

const std::string& Resources::root() {
    return State().root;
}

void Resources::ClearCache() {
    State().cache.clear();
}

std::shared_ptr<void> Resources::LoadErased(std::string_view path, std::type_index type,
                                            std::span<const std::string_view> extensions,
                                            const Loader& loader) {
    ResourceState& state = State();
    if (state.root.empty()) return nullptr;
    // Repeated loads of the same spelling are found without touching the disk.
    Key asGiven{type, std::string(path), false};
    if (auto it = state.cache.find(asGiven); it != state.cache.end()) return it->second;
    auto joined = SafePath::Join(state.root, path);
    if (!joined) {
        Debug::LogWarning("Resources: refused path \"" + std::string(path) + "\": " + joined.error());
        return nullptr;
    }
    Key key{type, joined.path(), true};
    if (auto it = state.cache.find(key); it != state.cache.end()) {
        state.cache.emplace(std::move(asGiven), it->second);
        return it->second;
    }

    std::string name = joined.path().substr(joined.path().find_last_of('/') + 1);
    for (std::string_view ext : extensions) {
        std::string file = joined.path() + std::string(ext);
        if (!File::Exists(file)) continue;
        std::shared_ptr<void> asset = loader(name, file);
        if (!asset) return nullptr;
        state.cache.emplace(std::move(key), asset);
        state.cache.emplace(std::move(asGiven), asset);
        return asset;
    }
    return nullptr;
}

}  // namespace engine
