#pragma once
// The gem boards' cell components for Lua: DravikGame.CaptureGemCellDestroy and
// DravikGame.CandyCaptureGemCellDestroy with Destroy(target) and m_Target.

namespace brevin {
class State;
}

void RegisterGemsLua(brevin::State& state);
