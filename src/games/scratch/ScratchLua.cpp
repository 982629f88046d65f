/*
 * Exposes EraseHandler to Lua. Each of its three events is a native callback paired with a shadow
 * field that holds the Lua function, and ScriptEvent builds the getter and setter that keep the
 * two in step.
 */
#include "games/scratch/ScratchLua.h"

#include "brevin/core/binder/Class.h"
#include "games/scratch/EraseHandler.h"

namespace {

// An event set from Lua calls the function; reading it back gives the function
// that was set (nil when set natively or not at all).
template <class Event>
auto ScriptEvent(Event EraseHandler::*event, brevin::LuaFunction EraseHandler::*shadow) {
    return std::make_pair([shadow](EraseHandler& e) { return e.*shadow; },
                          [event, shadow](EraseHandler& e, brevin::LuaFunction f) {
                              // Setting nil clears the native event too, so no wrapper around an
                              // invalid function is left to be called.
                              if (f.IsValid()) {
                                  // The wrapper keeps its own copy of f, which is why f can be
                                  // moved into the shadow afterwards. The assignment replaces any
                                  // native handler: setting eraseFinishEvent from Lua displaces
                                  // the one ScratchCardPanel::InitData installed.
                                  e.*event = [f](auto... args) { f.Call(args...); };
                              } else {
                                  e.*event = nullptr;
                              }
                              e.*shadow = std::move(f);
                          });
}

}  // namespace

void RegisterScratchLua(brevin::State& s) {
    auto finish = ScriptEvent(&EraseHandler::eraseFinishEvent, &EraseHandler::eraseFinishEventLua);
    auto progress = ScriptEvent(&EraseHandler::eraseProgressEvent, &EraseHandler::eraseProgressEventLua);
    auto start = ScriptEvent(&EraseHandler::eraseStartEvent, &EraseHandler::eraseStartEventLua);
    // The pointer handlers are wrapped because Lua passes a pointer while the methods take a
    // reference. isFinish and isInit are plain field writes and trigger nothing else.
    brevin::Class<EraseHandler, engine::Behaviour>(s, "", "EraseHandler")
        .Method("OnPointerDown", [](EraseHandler& e, engine::PointerEventData* d) { e.OnPointerDown(*d); })
        .Method("OnDrag", [](EraseHandler& e, engine::PointerEventData* d) { e.OnDrag(*d); })
        .Method("OnPointerUp", [](EraseHandler& e, engine::PointerEventData* d) { e.OnPointerUp(*d); })
        .Method("Init", &EraseHandler::Init)
        .Method("PlayEraseAnim", &EraseHandler::PlayEraseAnim)
        .Property("eraseFinishEvent", finish.first, finish.second)
        .Property("eraseProgressEvent", progress.first, progress.second)
        .Property("eraseStartEvent", start.first, start.second)
        .Property(
            "isFinish", [](const EraseHandler& e) { return e.isFinish; },
            [](EraseHandler& e, bool v) { e.isFinish = v; })
        .Property(
            "isInit", [](const EraseHandler& e) { return e.isInit; },
            [](EraseHandler& e, bool v) { e.isInit = v; });
}
