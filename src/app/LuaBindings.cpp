/*
 * Binds the app's native classes and functions into a Lua state by running one constant table of
 * registration functions in order. Each area runs under its own guard, so the state may come out
 * partly bound, with the failures in the log. Once all areas have run, the state's registry is
 * asked which types are used by bound members but not bound themselves. The table is also handed
 * out read-only, so other code can look at the same areas without a second list.
 */
#include "app/LuaBindings.h"

#include <exception>
#include <string>

#include "brevin/core/binder/Registry.h"
#include "brevin/core/state/State.h"
#include "brevin/engine/EngineAnimationLua.h"
#include "brevin/engine/EngineAudioLua.h"
#include "brevin/engine/EngineEffectsLua.h"
#include "brevin/engine/EngineGraphicsLua.h"
#include "brevin/engine/EngineLua.h"
#include "brevin/engine/EngineUiLua.h"
#include "engine/core/Guard.h"
#include "frame/lua/LuaComponentsLua.h"
#include "frame/net/SocketLua.h"
#include "frame/panels/PanelsLua.h"
#include "frame/sound/SoundLua.h"
#include "frame/startup/HostLua.h"
#include "frame/util/UtilLua.h"
#include "framework/audio/AudioLua.h"
#include "framework/components/ComponentsLua.h"
#include "framework/core/FrameworkLua.h"
#include "framework/values/ValuesLua.h"
#include "resources/bundles/BundlesLua.h"
#include "resources/hotupdate/HotUpdateLua.h"
#include "resources/hotupdate/UpdatePanelLua.h"
#include "resources/loaders/LoadersLua.h"
#include "resources/scenes/ScenesLua.h"
#include "services/ads/AdsLua.h"
#include "services/analytics/AnalyticsLua.h"
#include "services/device/DeviceLua.h"
#include "services/notifications/NotificationsLua.h"
#include "services/signin/SignInLua.h"
#include "services/social/SocialLua.h"
#include "services/store/StoreLua.h"
#include "ui/UiPartsLua.h"
#include "ui/anim/AnimLua.h"
#include "ui/helpers/HelpersLua.h"
#include "ui/lines/LinesLua.h"
#include "ui/media/MediaLua.h"
#include "ui/motion/MotionLua.h"
#include "ui/movie/MovieLua.h"
#include "ui/pointer/PointerLua.h"
#include "ui/reel/ReelLua.h"
#include "ui/scroll/ScrollLua.h"
#include "ui/text/TextLua.h"

namespace {
// The order matters because a derived class is built on its base's member tables, so the area that
// binds a base class has to stand before the areas that derive from it. The name is the text that
// appears in the failure message.
constexpr LuaBindingArea kAreas[] = {
    {"engine", &brevin::RegisterEngine},
    {"engine graphics", &brevin::RegisterEngineGraphics},
    {"engine audio", &brevin::RegisterEngineAudio},
    {"engine animation", &brevin::RegisterEngineAnimation},
    {"engine ui", &brevin::RegisterEngineUi},
    {"engine effects", &brevin::RegisterEngineEffects},
    {"framework values", &Ostrel::Framework::RegisterValuesLua},
    {"framework", &RegisterFrameworkLua},
    {"framework components", &Ostrel::Framework::RegisterComponentsLua},
    {"framework audio", &Ostrel::Framework::RegisterAudioLua},
    {"manager bases", &RegisterManagerBasesLua},
    {"settings and utilities", &RegisterUtilLua},
    {"socket", &RegisterSocketLua},
    {"loaders", &RegisterLoadersLua},
    {"app host", &RegisterHostLua},
    {"bundles", &RegisterBundlesLua},
    {"hot update", &RegisterHotUpdateLua},
    {"scenes", &RegisterScenesLua},
    {"ad mediation", &RegisterAdsLua},
    {"store purchases", &RegisterStoreLua},
    {"analytics and attribution", &RegisterAnalyticsLua},
    {"notifications", &RegisterNotificationsLua},
    {"social", &RegisterSocialLua},
    {"game-services sign-in", &RegisterSignInLua},
    {"device helpers", &RegisterDeviceLua},
    {"ui parts", &RegisterUiPartsLua},
    {"image lines and splines", &RegisterLinesLua},
    {"effects and animation", &RegisterAnimLua},
    {"small ui helpers", &RegisterHelpersLua},
    {"small media", &RegisterMovieLua},
    {"reel widgets", &RegisterReelLua},
    {"scroll widgets", &RegisterScrollLua},
    {"ui motion", &RegisterMotionLua},
    {"ui media", &RegisterMediaLua},
    {"pointer behaviours", &RegisterPointerLua},
    {"text parts", &RegisterTextLua},
    {"lua components", &RegisterLuaComponentsLua},
    {"update panel", &RegisterUpdatePanelLua},
    {"panels", &RegisterPanelsLua},
    {"sound", &RegisterSoundLua},
};
}  // namespace

// The span points at a constant array with static lifetime, so it can be kept without copying.
std::span<const LuaBindingArea> LuaBindingAreas() {
    return kAreas;
}

// The check for unbound types has to follow the loop: a member bound by an early area may take a
// class that a later area binds, and asking sooner would report it as a gap. A gap is logged and
// does not stop the start.
void RegisterLuaBindings(brevin::State& state) {
    // One failing area is reported and the others are still bound.
    for (const LuaBindingArea& area : kAreas) {
        // The message is built in a lambda of its own, so the text is put together from area.name
        // only if the guard asks for it.
        engine::RunGuarded([&] { area.Register(state); },
                           [&] { return std::string("Lua bindings of ") + area.name + " failed"; },
                           engine::LogLevel::Error);
    }
    // Every class a bound member takes or hands out is bound too; a gap is a
    // binding fault, named here before a script runs into it.
    for (const std::string& gap : state.registry().UnboundTypes())
        engine::Debug::LogError("Lua bindings: " + gap + " is not bound");
}
