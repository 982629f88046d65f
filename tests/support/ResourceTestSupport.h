#pragma once
// Fixtures of the resource-system tests: a behaviour that calls the frame
// driver once per frame (as the start-up component does), and a fresh set of
// the resource singletons.

#include "engine/scene/Behaviour.h"
#include "framework/frame/FrameUtil.h"
#include "resources/bundles/ResManager.h"
#include "resources/bundles/cache/AssetBundleManager.h"
#include "resources/bundles/paths/ResAssetPathHelper.h"
#include "resources/requests/LoadManager.h"
#include "support/FrameworkTestAccess.h"

namespace testsupport {

class FrameDriver : public engine::Behaviour {
public:
    void Update() override { Ostrel::Framework::FrameUtil::M_update(); }
};

// The frame driver, the routine hosts, the path map, the bundle cache, the request queue and the
// resource manager as at start.
inline void ResetResourceSystem() {
    using Ostrel::Framework::SingleTestAccess;
    Ostrel::Framework::FrameTestAccess::Reset();
    Ostrel::Framework::CoroutineTestAccess::Reset();
    SingleTestAccess::ResetDravikGame<Ostrel::Game::ResAssetPathHelper>();
    SingleTestAccess::ResetFramework<Ostrel::Game::AssetBundleManager>();
    SingleTestAccess::ResetFramework<Ostrel::Game::LoadManager>();
    SingleTestAccess::ResetFramework<Ostrel::Game::ResManager>();
}

}  // namespace testsupport
