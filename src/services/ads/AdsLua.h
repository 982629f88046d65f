#pragma once

namespace brevin {
class State;
}

// plugins_3th.MaxAdsManager and MoPubCustomMgr.
void RegisterAdsLua(brevin::State& state);
