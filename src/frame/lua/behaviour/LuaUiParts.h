#pragma once
// The UI toolkit's parts the Lua behaviour wires scripts to: the long-press
// and press buttons, the carousel and the path sampler. They live in the UI
// area, above the app core, which fills these in when it registers its
// components (RegisterUiComponents); until then the calls that need them
// throw std::logic_error. Main thread.

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/ui/events/UIEvent.h"

namespace engine {
class Behaviour;
class GameObject;
}  // namespace engine

namespace DravikGame {

struct LuaUiParts {
    // The press event of the object's ButtonLongPress, ButtonPressDown or
    // ButtonPressUp, the component added when the object has none (null when
    // the new component did not survive its waking).
    engine::ClickEvent* (*longPress)(engine::GameObject& go) = nullptr;
    engine::ClickEvent* (*pressDown)(engine::GameObject& go) = nullptr;
    engine::ClickEvent* (*pressUp)(engine::GameObject& go) = nullptr;
    // EnhanceScrollView::AddItem; a view or item of another class is refused
    // with std::invalid_argument.
    void (*addItem)(engine::Behaviour& view, engine::Behaviour& item) = nullptr;
    // PointController::PointList and PointController::Interp.
    std::vector<engine::Vector3> (*pointList)(const std::vector<engine::Vector3>& path,
                                              int pointSize) = nullptr;
    engine::Vector3 (*interp)(const std::vector<engine::Vector3>& path, float t) = nullptr;

    static void Install(const LuaUiParts& parts);
    static const LuaUiParts& Current();
    // The installed part, or std::logic_error naming the call that needs it.
    template <class P>
    static P Require(P LuaUiParts::*part, const char* call) {
        P p = Current().*part;
        if (p == nullptr) Missing(call);
        return p;
    }

private:
    [[noreturn]] static void Missing(const char* call);
};

}  // namespace DravikGame
