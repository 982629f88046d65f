#pragma once
// Built-in resources: assets loaded by path and type from the folder the
// player is given. `Load<T>("Folder/Name")` tries Name + each of T's known
// extensions; the same path and type give the same instance on every load.
// A missing resource gives nullptr; an unsafe path is refused (logged).
// `LoadAsync<T>` does the same load as a request that finishes in a later
// frame's poll (the asset pump).
//
// An asset type T offers `static constexpr ... kExtensions` (a range of
// std::string_view) and `static std::shared_ptr<T> LoadFromFile(std::string
// name, const std::string& filePath)`. Main thread only.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/AsyncPump.h"
#include "engine/resources/ResourceRequest.h"

namespace engine {

class Resources {
public:
    // The built-in resources folder; setting it empties the cache.
    static void SetRoot(std::string folder);
    static const std::string& root();

    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        static const Loader loader = [](std::string name, const std::string& file) -> std::shared_ptr<void> {
            return T::LoadFromFile(std::move(name), file);
        };
        return std::static_pointer_cast<T>(LoadErased(path, typeid(T), T::kExtensions, loader));
    }

    template <class T>
    static ResourceRequestPtr LoadAsync(std::string_view path) {
        auto request = std::make_shared<ResourceRequest>(typeid(T));
        AsyncPump::Instance().Add([request, path = std::string(path)] {
            request->Complete(Load<T>(path));
            return true;
        });
        return request;
    }

    // Forgets every loaded asset (holders keep theirs).
    static void ClearCache();

private:
    using Loader = std::function<std::shared_ptr<void>(std::string name, const std::string& file)>;
    static std::shared_ptr<void> LoadErased(std::string_view path, std::type_index type,
                                            std::span<const std::string_view> extensions,
                                            const Loader& loader);
};

}  // namespace engine
