/*
 * Exposes the ViewportRoll component and its direction enumeration to Lua. NativeCallback builds a
 * getter and setter pair for a callback that C++ stores as a callable of its own, and
 * RegisterReelLua binds those pairs beside the plain members. A script can listen through onInit
 * and its siblings, which are bound directly, or through cOnInit and its siblings, which wrap the
 * Lua function; when both are set, ViewportRoll calls both.
 */
#include "ui/reel/ReelLua.h"

#include "brevin/core/binder/Class.h"
#include "ui/reel/ViewportRoll.h"

namespace {

// A native cell callback set from Lua calls the function; reading it back
// gives the function that was set (nil when set natively or not at all).
template <class Callback>
auto NativeCallback(Callback ViewportRoll::*field, brevin::LuaFunction ViewportRoll::*shadow) {
    // The wrapped callable cannot be turned back into the Lua function inside it, so reads come
    // from the shadow field.
    return std::make_pair([shadow](ViewportRoll& v) { return v.*shadow; },
                          [field, shadow](ViewportRoll& v, brevin::LuaFunction f) {
                              if (f.IsValid()) {
                                  // The lambda keeps its own copy of f, so the move into the
                                  // shadow below does not empty it.
                                  v.*field = [f](auto... args) { f.Call(args...); };
                              } else {
                                  // The roll skips an empty callback, so assigning nil turns it
                                  // off.
                                  v.*field = nullptr;
                              }
                              v.*shadow = std::move(f);
                          });
}

}  // namespace

void RegisterReelLua(brevin::State& s) {
    brevin::Enum(s, "", "ViewportRollDirection")
        .Value("UP", ViewportRollDirection::UP)
        .Value("DOWN", ViewportRollDirection::DOWN);
    // Kept in locals because each pair's getter and setter are passed as two separate arguments
    // below.
    auto cInit = NativeCallback(&ViewportRoll::cOnInit, &ViewportRoll::cOnInitLua);
    auto cStopUpdate = NativeCallback(&ViewportRoll::cOnStopUpdate, &ViewportRoll::cOnStopUpdateLua);
    auto cChange =
        NativeCallback(&ViewportRoll::cOnPageContentChange, &ViewportRoll::cOnPageContentChangeLua);
    auto cStopped = NativeCallback(&ViewportRoll::cOnStopped, &ViewportRoll::cOnStoppedLua);
    auto cAllStopped = NativeCallback(&ViewportRoll::cOnAllStopped, &ViewportRoll::cOnAllStoppedLua);
    // Stop and SetSpeedRate are bound once per argument count, through lambdas: the short forms
    // leave the remaining arguments to the C++ declaration, which a member pointer could not do.
    // Init takes the enumeration, while LuaInit takes a number, 2 for UP and anything else for
    // DOWN.
    brevin::Class<ViewportRoll, engine::Behaviour>(s, "", "ViewportRoll")
        .Method("GetAverageHeight", &ViewportRoll::GetAverageHeight)
        .Method("GetAverageWidth", &ViewportRoll::GetAverageWidth)
        .Method("SetPageHeight", &ViewportRoll::SetPageHeight)
        .Method("MeasureSize", &ViewportRoll::MeasureSize)
        .Method("LuaInit", &ViewportRoll::LuaInit)
        .Method("Init", [](ViewportRoll& v, ViewportRollDirection d) { v.Init(d); })
        .Method("Run", &ViewportRoll::Run)
        .Method("LuaRun", &ViewportRoll::LuaRun)
        .Method("StepRun", &ViewportRoll::StepRun)
        .Method("Stop", [](ViewportRoll& v, int index, int count) { v.Stop(index, count); })
        .Method("Stop", [](ViewportRoll& v, int index, int count, float extraDistanceRate,
                           float stopSpeedRate) { v.Stop(index, count, extraDistanceRate, stopSpeedRate); })
        .Method("StopImmediately", &ViewportRoll::StopImmediately)
        .Method("ContinueRun", &ViewportRoll::ContinueRun)
        .Method("SetSpeedRate", [](ViewportRoll& v, int index, float rate) { v.SetSpeedRate(index, rate); })
        .Method("SetSpeedRate", [](ViewportRoll& v, int index, float rate,
                                   bool record) { v.SetSpeedRate(index, rate, record); })
        .Method("GetIsRunning", &ViewportRoll::GetIsRunning)
        .Property("onInit", &ViewportRoll::onInit)
        .Property("onStopUpdate", &ViewportRoll::onStopUpdate)
        .Property("onPageContentChange", &ViewportRoll::onPageContentChange)
        .Property("onStopped", &ViewportRoll::onStopped)
        .Property("onAllStopped", &ViewportRoll::onAllStopped)
        .Property("cOnInit", cInit.first, cInit.second)
        .Property("cOnStopUpdate", cStopUpdate.first, cStopUpdate.second)
        .Property("cOnPageContentChange", cChange.first, cChange.second)
        .Property("cOnStopped", cStopped.first, cStopped.second)
        .Property("cOnAllStopped", cAllStopped.first, cAllStopped.second)
        .Property("viewportList", &ViewportRoll::viewportList)
        .Property("speedCurve", &ViewportRoll::speedCurve)
        .Property("stopSpeedCurve", &ViewportRoll::stopSpeedCurve);
}
