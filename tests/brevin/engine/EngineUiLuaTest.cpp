/*
 * Builds a small UI from a script and checks it without a display: the screen size, the mesh of an
 * image and the target of an injected click. The asserts run in Lua, and a failed one leaves
 * DoString as an exception.
 */
#include <gtest/gtest.h>

#include "brevin/LuaTestSupport.h"
#include "brevin/engine/EngineGraphicsLua.h"
#include "brevin/engine/EngineLua.h"
#include "brevin/engine/EngineUiLua.h"
#include "engine/app/Screen.h"
#include "support/SteppedPlayer.h"

namespace brevin {
namespace {

// What a headless script may look at and do in the UI: the screen's size, a
// graphic's mesh and an injected click.
TEST(EngineUiLua, ScriptsSetTheScreenReadAGraphicsMeshAndInjectAClick) {
    testsupport::SteppedPlayer player;
    auto state = test::StateWith(nullptr);
    RegisterEngine(*state);
    RegisterEngineGraphics(*state);
    RegisterEngineUi(*state);
    // The button is 100 by 50 and centred on the canvas at (400, 300), so it covers x 350 to 450
    // and y 275 to 325. The click at (420, 310) lands on it and the one at (100, 100) does not,
    // which leaves one click. The image is rebuilt first so that its four vertices exist.
    state->DoString(R"(
        Screen.SetResolution(2340, 1080)
        assert(Screen.width == 2340 and Screen.height == 1080)
        local canvas = GameObject.New("Canvas")
        local rect = canvas:AddComponent("RectTransform")
        rect.sizeDelta = Vector2.New(800, 600)
        rect.anchoredPosition = Vector2.New(400, 300)
        canvas:AddComponent("Canvas")
        GameObject.New("EventSystem"):AddComponent("EventSystem")
        local go = GameObject.New("Button")
        go:AddComponent("RectTransform").sizeDelta = Vector2.New(100, 50)
        go.transform:SetParent(canvas.transform, false)
        local image = go:AddComponent("Image")
        CLICKS = 0
        go:AddComponent("Button").onClick:AddListener(function() CLICKS = CLICKS + 1 end)
        image:Rebuild()
        assert(image.vertexCount == 4, image.vertexCount)
        EventSystem.current:InjectClick(Vector2.New(420, 310))
        EventSystem.current:InjectClick(Vector2.New(100, 100))
        assert(CLICKS == 1, CLICKS)
    )");
    // The screen is process-wide, so the size set by the script must not reach later tests.
    engine::Screen::ResetToDefaults();
}

}  // namespace
}  // namespace brevin
