#pragma once
// Shared bits of the service bridge tests: a recording stand-in installed for
// one test, and a Lua state with the engine bindings and one service area.

#include <memory>
#include <string>
#include <vector>

#include "brevin/LuaTestSupport.h"
#include "brevin/core/state/State.h"
#include "brevin/engine/EngineGraphicsLua.h"
#include "brevin/engine/EngineLua.h"
#include "engine/sdk/core/MainThread.h"
#include "frame/startup/HostLua.h"
#include "frame/util/Util.h"

namespace testsupport {

// Installs a fresh fake of the port for the lifetime of the object, then puts
// the device default back.
template <class Port, class Fake>
class ScopedFake {
public:
    ScopedFake() : fake_(std::make_shared<Fake>()) { Port::Install(fake_); }
    ~ScopedFake() {
        Port::Install(nullptr);
        engine::sdk::MainThread::Clear();
    }
    ScopedFake(const ScopedFake&) = delete;
    ScopedFake& operator=(const ScopedFake&) = delete;
    Fake& operator*() const { return *fake_; }
    Fake* operator->() const { return fake_.get(); }
    std::shared_ptr<Fake> shared() const { return fake_; }

private:
    std::shared_ptr<Fake> fake_;
};

// Lua side of the callback tests: Recorder(name) makes a function that records
// "name(arg, ...)" (arguments through tostring); Got() gives the records since
// the last call, joined with "; ".
inline constexpr const char* kLuaRecorder = R"lua(
    got = {}
    function Recorder(name)
        return function(...)
            local parts = {}
            for i = 1, select("#", ...) do parts[#parts + 1] = tostring((select(i, ...))) end
            got[#got + 1] = name .. "(" .. table.concat(parts, ", ") .. ")"
        end
    end
    function Got() local r = table.concat(got, "; ") got = {} return r end
)lua";

// A Lua state with the engine (graphics included) and manager-base bindings and the given area,
// used by Util::CallMethod while it lives.
class LuaFixture {
public:
    explicit LuaFixture(void (*registerArea)(brevin::State&)) : state_(brevin::test::StateWith(nullptr)) {
        brevin::RegisterEngine(*state_);
        brevin::RegisterEngineGraphics(*state_);
        RegisterManagerBasesLua(*state_);
        if (registerArea != nullptr) registerArea(*state_);
        Util::SetLuaStateResolver([s = state_.get()] { return s; });
        state_->DoString("function Try(f, ...) local ok, e = pcall(f, ...) return ok, tostring(e) end");
        state_->DoString(kLuaRecorder);
    }
    ~LuaFixture() { Util::SetLuaStateResolver(nullptr); }
    LuaFixture(const LuaFixture&) = delete;
    LuaFixture& operator=(const LuaFixture&) = delete;

    brevin::State& state() { return *state_; }
    void Do(const std::string& chunk) { state_->DoString(chunk); }
    // Runs the chunk as a function body and gives its results.
    std::vector<brevin::Value> Run(const std::string& chunk) {
        state_->DoString("function Chunk() " + chunk + " end");
        auto results = state_->CallFunction("Chunk", {});
        return results ? *results : std::vector<brevin::Value>{};
    }
    // The records of kLuaRecorder's functions since the last call.
    std::string Got() { return Run("return Got()").at(0).AsString(); }
    template <class T>
    void SetGlobal(const char* name, T* object) {
        brevin::Stack<T*>::Push(state_->L(), object);
        lua_setglobal(state_->L(), name);
    }

private:
    std::unique_ptr<brevin::State> state_;
};

}  // namespace testsupport
