#include "frame/util/Util.h"

#include <cmath>
#include <utility>

#include "brevin/core/state/State.h"
#include "engine/core/Debug.h"
#include "engine/time/DateTime.h"
#include "resources/bundles/paths/Global.h"

// Calls into Lua, the instance handlers, logging and time.

namespace {

Util::LuaStateResolver& Resolver() {
    static Util::LuaStateResolver resolver;
    return resolver;
}

}  // namespace

std::optional<std::vector<brevin::Value>> Util::CallMethod(std::string_view module, std::string_view func,
                                                           const std::vector<brevin::Value>& args) {
    brevin::State* state = LuaState();
    if (state == nullptr) return std::nullopt;
    std::string name;
    name.reserve(module.size() + 1 + func.size());
    name.append(module).append(".").append(func);
    return state->CallFunction(name, args);
}

void Util::SetLuaStateResolver(LuaStateResolver resolver) {
    Resolver() = std::move(resolver);
}

brevin::State* Util::LuaState() {
    return Resolver() ? Resolver()() : nullptr;
}

void Util::ClearMemory() {
    if (brevin::State* state = LuaState()) state->LuaGC();
}

void Util::OnApplicationPause(bool pause) {
    CallMethod("GlobalListener", "OnApplicationPause", {pause});
}

void Util::OnApplicationFocus(bool focus) {
    if (!focus) {
        loseFocusTime = GetTimeStamp();
    } else if (loseFocusTime > 0) {
        CallMethod("GlobalListener", "OnApplicationFocus", {GetTimeStamp() - loseFocusTime});
    }
}

void Util::Log(std::string_view text) {
    if (Ostrel::Game::Global::log_on_screen) engine::Debug::Log(text);
}

void Util::LogWarning(std::string_view) {}

void Util::LogError(std::string_view text) {
    engine::Debug::LogError(text);
}

// --- Time -------------------------------------------------------------------

std::int64_t Util::GetTime() {
    return engine::DateTime::UtcNow().ToUnixTimeMilliseconds();
}

double Util::GetTimeStamp() {
    const std::int64_t ticks = engine::DateTime::UtcNow().Ticks() - engine::DateTime::UnixEpochTicks;
    return std::nearbyint(static_cast<double>(ticks) /
                          static_cast<double>(engine::DateTime::TicksPerMillisecond));
}

std::string Util::DateTimeString() {
    const engine::DateTime now = engine::DateTime::Now();
    std::string text;
    text.reserve(20);
    for (int part : {now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second()}) {
        if (!text.empty()) text += '_';
        text += std::to_string(part);
    }
    return text;
}

std::int32_t Util::DateTimeToInt() {
    const auto ticks = static_cast<std::uint64_t>(engine::DateTime::Now().Ticks());
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks) ^
                                     static_cast<std::uint32_t>(ticks >> 32));
}
