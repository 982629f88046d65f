/*
 * Fills the engine's component registry by walking one constant table of registration functions
 * from top to bottom. The managers take their place in that table through a local function that
 * loops over the shared manager list, so they are registered under the same names the facade is
 * given. Nothing is caught here: an exception from one area ends the walk.
 */
#include "app/HostComponents.h"

#include "app/AppManagers.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/FrameComponents.h"
#include "framework/components/FrameworkComponents.h"
#include "games/bird/BirdComponents.h"
#include "games/gems/GemsComponents.h"
#include "games/marbles/MarblesComponents.h"
#include "games/reel/ReelGameComponents.h"
#include "resources/ResourcesComponents.h"
#include "services/ServiceComponents.h"
#include "ui/UiComponents.h"

namespace {

void RegisterManagerComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    DravikGame::ForEachAppManager(
        [&r](auto manager) { r.Register<typename decltype(manager)::Type>(manager.name); });
}

// Holds plain pointers only, which lets kAreas be constexpr and need no initialisation at run
// time.
struct ComponentArea {
    const char* name;
    void (*Register)();
};

// The areas in the order they register; a new area adds one line.
constexpr ComponentArea kAreas[] = {
    {"framework", &Ostrel::Framework::RegisterFrameworkComponents},
    {"frame", &RegisterFrameComponents},
    {"managers", &RegisterManagerComponents},
    {"services", &RegisterServiceComponents},
    {"resources", &RegisterResourcesComponents},
    {"ui", &RegisterUiComponents},
    {"games bird", &RegisterBirdComponents},
    {"games gems", &RegisterGemsComponents},
    {"games marbles", &RegisterMarblesComponents},
    {"games reel", &RegisterReelGameComponents},
};

}  // namespace

void RegisterHostComponents() {
    for (const ComponentArea& area : kAreas) area.Register();
}
