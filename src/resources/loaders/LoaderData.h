#pragma once
// One request of the loader factory, shared by every caller of its path: what
// to load, its progress, its result and the actions that run when it ends.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "brevin/core/state/LuaFunction.h"
#include "resources/loaders/LoaderType.h"

namespace App {

class BaseLoader;

class LoaderData : public std::enable_shared_from_this<LoaderData> {
public:
    using Ptr = std::shared_ptr<LoaderData>;
    using Action = std::function<void(const Ptr&)>;

    LoaderData() { ResetId(); }

    std::string subFolderPath;
    std::string fileName;
    std::string path;  // the key of the request
    std::any requestParams;
    std::any data;   // the result
    std::any param;  // the caller's own
    std::int32_t assetType = 0;
    std::string error;
    float progress = 0.0f;
    float downloadedBytes = 0.0f;
    float totalBytes = 0.0f;  // the caller's expected size
    std::int32_t num = 3;
    std::int32_t loadType = LoaderType::WWW;
    std::vector<Action> loadDone;
    std::vector<brevin::LuaFunction> luaLoadDone;
    BaseLoader* loader = nullptr;  // the running loader
    std::int32_t id = 0;

    LoaderSate state() const { return m_state; }
    void state(LoaderSate value) { m_state = value; }
    bool isDone() const { return m_state == LoaderSate::load_done; }
    bool isError() const { return m_state == LoaderSate::load_error; }

    // The received bytes of a finished web load, or null.
    const std::vector<std::uint8_t>* bytes() const { return std::any_cast<std::vector<std::uint8_t>>(&data); }

    void ResetId() { id = ++_id; }
    bool IsErrorDown() {
        if (num < 0) return false;
        --num;
        return true;
    }
    // Only when failed: back to none and into the factory's queue, with an
    // action that calls onLoadDone with this request.
    void ReLoad(Action onLoadDone);

    static inline std::int32_t _id = 0;

private:
    LoaderSate m_state = LoaderSate::none;
};

}  // namespace App
