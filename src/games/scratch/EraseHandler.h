#pragma once
// Rubbing off a cover: a component beside a raw image that erases discs of
// pixels (alpha to 0, colour kept) from a working copy of the image's texture
// under the pointer, reports the erased share and finishes the cover once the
// share reaches `finishPercent`. It can also play an automatic erase with a
// hand pointer, block by block, one block per frame.
//
// - The share is eraseLength / textureLength in single precision, rounded to
//   two decimals in double, halves to even (895 of 1000 pixels is 0.89 and
//   does not finish; 896 is 0.9 and does). A cover with no opaque pixel has a
//   share that is not a number: it never finishes by rubbing.
// - Screen points become world points through `mainCamera` (by default the
//   panel manager's UI camera); without a camera a screen point is taken as a
//   world point. One local unit is one texture pixel, the texture's centre at
//   the local origin.
// - Init without a readable texture is an error line; the cover then stays
//   uninitialised (presses raise `eraseStartEvent`, rubbing does nothing).
// - Nothing is allocated per pointer event once initialised.
//
// Bound to Lua (the pointer handlers, Init, PlayEraseAnim and the three
// events, isFinish and isInit).

#include <functional>

#include "brevin/core/state/LuaFunction.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Texture2D.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Coroutine.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/EventData.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/graphics/RawImage.h"

struct Vector2Int {
    int x = 0;
    int y = 0;
};

class EraseHandler : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IDragHandler,
                     public engine::IPointerUpHandler {
public:
    std::function<void()> eraseFinishEvent;
    std::function<void(float)> eraseProgressEvent;
    std::function<void()> eraseStartEvent;
    int brushRadius = 50;
    float finishPercent = 0.9f;
    float drawOffset = 10.0f;
    bool isFinish = false;
    bool isInit = false;
    bool isPlaying = false;
    engine::Ref<engine::RawImage> sourceImage;
    engine::Texture2DPtr origin;
    engine::Ref<engine::RawImage> eraseImage;
    engine::Texture2DPtr eraseTexture;
    int textureWidth = 0;
    int textureHeight = 0;
    float textureLength = 0.0f;
    float eraseLength = 0.0f;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::GameObject> finger;
    int AnimOffsetX = 70;
    int AnimOffsetY = 70;
    engine::Vector3 tempWorldPoint;
    engine::Vector3 tempLocalPoint;
    Vector2Int pixelPos;
    engine::Vector2 tempEventPoint;
    engine::Vector2 tempLastPoint;
    float tempPercent = 0.0f;

    // The scripts' functions behind the three events when set from Lua (read back by Lua).
    brevin::LuaFunction eraseFinishEventLua;
    brevin::LuaFunction eraseProgressEventLua;
    brevin::LuaFunction eraseStartEventLua;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void Init();
    void PlayEraseAnim();

    // The pointer handlers by screen position (what the event handlers call).
    void PointerDown(engine::Vector2 screen);
    void Drag(engine::Vector2 screen);
    void PointerUp(engine::Vector2 screen);

    // The share as reported: two decimals, halves to even, computed in double
    // from the single-precision quotient.
    static float RoundedShare(float erased, float total);
    // Clears the alpha of every opaque pixel of the disc of `radius` around
    // (cx, cy) that lies inside the `width` x `height` pixels; the number cleared.
    static int EraseDisc(engine::Color32* pixels, int width, int height, int cx, int cy, int radius);

protected:
    void Awake() override;

private:
    void Erase(engine::Vector2 screen);
    void Report();
    void Finish();
    engine::Routine EraseAnim();
    engine::Coroutine anim_;
};
