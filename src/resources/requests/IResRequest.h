#pragma once
// A resource request: a small state machine that advances one state per frame.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/bundles/Asset.h"

namespace Ostrel::Game {

enum class E_RequestStatus : std::int32_t {
    init = 0,
    create_assetbundle = 1,
    check_assetbundle = 2,
    load_from_assetbundle = 3,
    cmp = 4,
    wait = 5,
};

using AssetLoaded = std::function<void(const engine::Asset&)>;
using LoadProgress = std::function<void(float)>;

class IResRequest {
public:
    virtual ~IResRequest() = default;
    // One state's work; true while the request is still running.
    virtual bool Update() = 0;
    virtual void Dispose() = 0;
};

class IResRequestAssetbundle {
public:
    virtual ~IResRequestAssetbundle() = default;
    // The bundle names the request still waits for (none: no list).
    virtual const std::optional<std::vector<std::string>>& requires_() const = 0;
    // Takes on one bundle name to open.
    virtual void AddCreateAssets(const std::string& _asset) = 0;
};

}  // namespace Ostrel::Game
