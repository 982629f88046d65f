#pragma once
// Idle detector: once armed by OpenCheck, each frame a touch (on a mobile
// device) or a primary mouse press (in the editor) restarts the count; when
// more than maxTimeOffset seconds of game time pass without one, it logs,
// calls callback_NoOperation once and disarms. It arms only on mobile
// devices, or anywhere with IsEditorOpen. Main thread.

#include <functional>

#include "brevin/core/state/LuaFunction.h"
#include "engine/scene/Behaviour.h"

namespace plugins_3th {

class LongTimeNoOperation : public engine::Behaviour {
public:
    float maxTimeOffset = 180.0f;
    bool IsEditorOpen = false;
    float lasterTime = 0.0f;
    bool isOpenCheck = false;
    std::function<void()> callback_NoOperation;
    // The script's function behind callback_NoOperation, for reading it back.
    brevin::LuaFunction noOperationScript;

    void OpenCheck();
    void CloseCheck();

protected:
    void Update() override;
};

}  // namespace plugins_3th
