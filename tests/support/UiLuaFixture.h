#pragma once
// For the UI toolkit's tests: a Lua state with the engine's bindings (with UI and curves), the UI parts and
// the pointer and text bindings, which Util.CallMethod reaches. Scripts note
// values with Note(v); TakeLog() gives them joined by "," and clears them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "brevin/LuaTestSupport.h"
#include "brevin/engine/EngineAnimationLua.h"
#include "brevin/engine/EngineGraphicsLua.h"
#include "brevin/engine/EngineLua.h"
#include "brevin/engine/EngineUiLua.h"
#include "frame/util/Util.h"
#include "support/SteppedPlayer.h"
#include "ui/UiPartsLua.h"
#include "ui/pointer/PointerLua.h"
#include "ui/text/TextLua.h"

class UiLuaFixture : public ::testing::Test {
protected:
    void SetUp() override {
        state = brevin::test::StateWith(nullptr);
        brevin::RegisterEngine(*state);
        brevin::RegisterEngineGraphics(*state);
        brevin::RegisterEngineAnimation(*state);
        brevin::RegisterEngineUi(*state);
        RegisterUiPartsLua(*state);
        RegisterPointerLua(*state);
        RegisterTextLua(*state);
        Util::SetLuaStateResolver([this] { return state.get(); });
        Run("LOG = {}; function Note(s) LOG[#LOG + 1] = tostring(s) end");
    }
    void TearDown() override { Util::SetLuaStateResolver(nullptr); }

    void Run(const std::string& code) { state->DoString(code); }
    std::string TakeLog() {
        Run("LOGTEXT = table.concat(LOG, ','); LOG = {}");
        lua_State* L = state->L();
        lua_getglobal(L, "LOGTEXT");
        std::string text = lua_tostring(L, -1) != nullptr ? lua_tostring(L, -1) : "";
        lua_pop(L, 1);
        return text;
    }
    template <class T>
    void SetGlobal(const std::string& name, T* object) {
        lua_State* L = state->L();
        brevin::Value::Of(L, object).Push(L);
        lua_setglobal(L, name.c_str());
    }

    testsupport::SteppedPlayer player;
    std::unique_ptr<brevin::State> state;
};
