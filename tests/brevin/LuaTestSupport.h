#pragma once
// Shared bits of the brevin tests: a state whose scripts come from tests/lua.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "brevin/core/state/State.h"

namespace brevin::test {

inline std::shared_ptr<LuaFileUtils> TestScripts() {
    auto utils = std::make_shared<LuaFileUtils>();
    utils->AddSearchPath(DRAVIK_TEST_LUA_DIR);
    return utils;
}

// A started state reading tests/lua, with the given test script loaded.
inline std::unique_ptr<State> StateWith(const char* script) {
    auto state = std::make_unique<State>();
    state->SetFileUtils(TestScripts());
    state->Start();
    if (script != nullptr) state->DoFile(script);
    return state;
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace brevin::test
