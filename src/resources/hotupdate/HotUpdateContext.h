#pragma once
// The collaborators of the hot update in one place: the loader factory that
// fetches, the bundle path map that learns each current file, the module
// registry, the driver that runs downloads, and the notice sink that reaches
// the update screen. The driver, the modules and the downloads take them from
// the context they were made with instead of reaching for singletons on their
// own; Default() resolves the app's instances when asked (never earlier, so a
// replaced instance is the one used), and a test may hand in its own.
// Main thread only.

#include <any>
#include <functional>
#include <string>

namespace App {
class LoaderFactory;
}
namespace Ostrel::Game {
class ResAssetPathHelper;
}

namespace Ostrel::AssetCheck {

class AssetCheckModule;
class ResourceUpdate;

struct HotUpdateContext {
    std::function<App::LoaderFactory&()> loaders;
    std::function<Ostrel::Game::ResAssetPathHelper&()> paths;
    std::function<AssetCheckModule&()> modules;
    std::function<ResourceUpdate&()> driver;
    // Sends a notice (name, body) to the views registered for it.
    std::function<void(const std::string&, std::any)> notify;

    // The app's own collaborators.
    static const HotUpdateContext& Default();
};

}  // namespace Ostrel::AssetCheck
