/*
 * Clears pixels of a texture copy under the pointer and tracks how many opaque ones are gone.
 * Awake keeps the image's original texture; Init makes a fresh working copy from it and counts its
 * opaque pixels. Pointer events pass through Erase, which maps the point to a pixel, clears a disc
 * and calls Report, which raises the progress event and calls Finish at the threshold.
 * PlayEraseAnim instead clears the copy in a coroutine that calls Finish directly. Rubbing works
 * only while isInit is set and isFinish and isPlaying are not.
 */
#include "games/scratch/EraseHandler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/math/Convert.h"
#include "engine/scene/ObjectCopier.h"
#include "engine/scene/Transform.h"
#include "frame/lua/bridges/LuaHelper.h"
#include "frame/panels/PanelManager.h"

void EraseHandler::Awake() {
    sourceImage = GetComponent<engine::RawImage>();
    eraseImage = sourceImage;
    if (sourceImage) origin = sourceImage->texture();
    // A camera or finger already assigned is kept; only missing ones are looked up. With no finger
    // found, the animation runs without a hand.
    if (!mainCamera)
        if (auto* panels = dynamic_cast<DravikGame::PanelManager*>(LuaHelper::GetPanelManager()))
            mainCamera = panels->UICamera();
    if (!finger) {
        engine::Transform* parent = transform()->parent();
        engine::Transform* grand = parent ? parent->parent() : nullptr;
        if (engine::Transform* hand = grand ? grand->Find("course/BtnHand") : nullptr)
            finger = hand->gameObject();
    }
}

void EraseHandler::Init() {
    if (!origin || !origin->isReadable() || origin->width() <= 0 || origin->height() <= 0) {
        engine::Debug::LogError(
            "EraseHandler on '" + gameObject()->name() +
            "': Init needs a readable texture on its raw image; the cover stays as it is");
        return;
    }
    isPlaying = false;
    isFinish = false;
    isInit = true;
    eraseLength = 0.0f;
    // Copying from origin rather than from the current image lets another Init bring back the full
    // cover after rubbing or Finish.
    eraseTexture = std::make_shared<engine::Texture2D>(origin->width(), origin->height());
    eraseTexture->set_name(origin->name());
    auto from = origin->GetRawTextureData();
    auto to = eraseTexture->GetRawTextureData();
    std::copy(from.begin(), from.end(), to.begin());
    eraseTexture->Apply();
    textureWidth = eraseTexture->width();
    textureHeight = eraseTexture->height();
    engine::Debug::Log("EraseHandler texture " + std::to_string(textureWidth) + " x " +
                       std::to_string(textureHeight));
    if (eraseImage) {
        eraseImage->set_texture(eraseTexture);
        eraseImage->set_enabled(true);
    }
    int opaque = 0;
    // Any nonzero alpha counts as one pixel, the same test EraseDisc uses, so both totals count
    // the same pixels.
    for (const auto& p : to)
        if (p.a != 0) ++opaque;
    textureLength = static_cast<float>(opaque);
}

void EraseHandler::OnPointerDown(engine::PointerEventData& eventData) {
    PointerDown(eventData.position);
}
void EraseHandler::OnDrag(engine::PointerEventData& eventData) {
    Drag(eventData.position);
}
void EraseHandler::OnPointerUp(engine::PointerEventData& eventData) {
    PointerUp(eventData.position);
}

void EraseHandler::PointerDown(engine::Vector2 screen) {
    if (isFinish || isPlaying) return;
    if (isInit) {
        tempLastPoint = screen;
        Erase(screen);
    } else if (eraseStartEvent) {
        eraseStartEvent();
    }
}

void EraseHandler::Drag(engine::Vector2 screen) {
    if (isFinish || !isInit || isPlaying) return;
    tempEventPoint = screen;
    const engine::Vector2 d = tempEventPoint - tempLastPoint;
    // Squared distances spare a root: with drawOffset 10, a move of (6, 7) gives 85 and is
    // skipped, while (6, 8) gives 100 and erases. tempLastPoint stays put on a skip, so small
    // moves add up.
    if (d.x * d.x + d.y * d.y < drawOffset * drawOffset) return;
    Erase(tempEventPoint);
    tempLastPoint = tempEventPoint;
}

void EraseHandler::PointerUp(engine::Vector2 screen) {
    if (isFinish || !isInit || isPlaying) return;
    Erase(screen);
}

int EraseHandler::EraseDisc(engine::Color32* pixels, int width, int height, int cx, int cy, int radius) {
    if (radius < 0) return 0;
    const std::int64_t r = radius;
    const float limit = static_cast<float>(r * r);
    // The disc's rows inside the texture; per row the widest i with i² + j² <= r²
    // (compared in single precision), then the span clipped to the texture.
    const std::int64_t jFrom = std::max<std::int64_t>(-r, -static_cast<std::int64_t>(cy));
    const std::int64_t jTo = std::min<std::int64_t>(r, static_cast<std::int64_t>(height) - 1 - cy);
    auto inside = [limit](std::int64_t i, std::int64_t j) {
        return static_cast<float>(i * i + j * j) <= limit;
    };
    int cleared = 0;
    for (std::int64_t j = jFrom; j <= jTo; ++j) {
        // The root is a first guess that the two loops adjust to the edge. For r = 5 and j = 3 it
        // is 4; (5, 3) gives 34 > 25, so the row spans cx - 4 to cx + 4.
        std::int64_t m = static_cast<std::int64_t>(std::sqrt(static_cast<double>(r * r - j * j)));
        while (m + 1 <= r && inside(m + 1, j)) ++m;
        while (m >= 0 && !inside(m, j)) --m;
        if (m < 0) continue;
        const std::int64_t xFrom = std::max<std::int64_t>(cx - m, 0);
        const std::int64_t xTo = std::min<std::int64_t>(cx + m, static_cast<std::int64_t>(width) - 1);
        engine::Color32* row = pixels + (cy + j) * static_cast<std::int64_t>(width);
        for (std::int64_t x = xFrom; x <= xTo; ++x) {
            // Pixels cleared earlier are skipped, so overlapping discs are not counted twice.
            if (row[x].a != 0) {
                row[x].a = 0;
                ++cleared;
            }
        }
    }
    return cleared;
}

void EraseHandler::Erase(engine::Vector2 screen) {
    const engine::Vector3 point{screen.x, screen.y, 0.0f};
    tempWorldPoint = mainCamera ? mainCamera->ScreenToWorldPoint(point) : point;
    tempLocalPoint = transform()->InverseTransformPoint(tempWorldPoint);
    // Adding half the size moves the origin from the centre to the corner: local x 0 in a texture
    // 200 wide is pixel 100.
    pixelPos.x = engine::convert::ToInt(tempLocalPoint.x) + textureWidth / 2;
    pixelPos.y = engine::convert::ToInt(tempLocalPoint.y) + textureHeight / 2;
    // A centre off the texture erases nothing, even where the disc would overlap the edge.
    if (!eraseTexture || pixelPos.x < 0 || pixelPos.y < 0 || pixelPos.x >= textureWidth ||
        pixelPos.y >= textureHeight)
        return;
    auto pixels = eraseTexture->GetRawTextureData();
    const int cleared =
        EraseDisc(pixels.data(), textureWidth, textureHeight, pixelPos.x, pixelPos.y, brushRadius);
    // Counted one by one in single precision: the same as adding the count at once while the
    // total stays within 2^24 (exact integers); past that, one at a time as the count goes.
    if (eraseLength + static_cast<float>(cleared) <= 16777216.0f)
        eraseLength += static_cast<float>(cleared);
    else
        for (int i = 0; i < cleared; ++i) eraseLength += 1.0f;
    eraseTexture->Apply();
    Report();
}

float EraseHandler::RoundedShare(float erased, float total) {
    const float share = erased / total;
    // For example, 0.125 becomes 12.5, then 12, and is reported as 0.12.
    return static_cast<float>(std::nearbyint(static_cast<double>(share) * 100.0) / 100.0);
}

void EraseHandler::Report() {
    if (isFinish || !isInit) return;
    tempPercent = RoundedShare(eraseLength, textureLength);
    if (eraseProgressEvent) eraseProgressEvent(tempPercent);
    if (tempPercent >= finishPercent) Finish();
}

void EraseHandler::Finish() {
    // The flags change before the event, so a handler sees the finished state and can call Init
    // without it being undone here.
    isPlaying = false;
    isFinish = true;
    isInit = false;
    if (eraseImage) eraseImage->set_enabled(false);
    if (eraseFinishEvent) eraseFinishEvent();
}

void EraseHandler::PlayEraseAnim() {
    if (!isInit) Init();
    if (!isInit) return;
    // Set after Init, which clears it; while it is set, pointer input is ignored.
    isPlaying = true;
    if (anim_.isRunning()) StopCoroutine(anim_);
    anim_ = StartCoroutine(EraseAnim());
}

engine::Routine EraseHandler::EraseAnim() {
    const int w = textureWidth;
    const int h = textureHeight;
    // A step of 0 would never advance the loops, hence at least 1.
    const int stepX = std::max(AnimOffsetX, 1);
    const int stepY = std::max(AnimOffsetY, 1);
    engine::Ref<engine::GameObject> hand;
    if (finger) hand = engine::Instantiate(finger.Get(), transform(), false);
    const engine::Vector3 start{static_cast<float>(-w / 2), static_cast<float>(-h / 2), 0.0f};
    if (hand) hand->transform()->set_localPosition(start);
    bool leftToRight = true;
    // Rows go from the highest y down, and the last is cut to fit: height 200 with step 70 gives y
    // 130, 60 and 0 with heights 70, 70 and 60.
    for (int j = h - stepY; j > -stepY; j -= stepY) {
        const int rowHeight = stepY + std::min(j, 0);
        const int y = std::max(j, 0);
        for (int x = 0; x < w; x += stepX) {
            const int width = std::min(stepX, w - x);
            // Every other row is mirrored for a zigzag: width 200 with step 70 gives 130, 60 and 0
            // from right to left.
            const int bx = leftToRight ? x : w - x - width;
            if (hand)
                hand->transform()->set_localPosition(
                    start + engine::Vector3(static_cast<float>(bx), static_cast<float>(y), 0.0f));
            if (eraseTexture) {
                auto pixels = eraseTexture->GetRawTextureData();
                for (int py = y; py < y + rowHeight && py < h; ++py)
                    for (int px = bx; px < bx + width; ++px)
                        pixels[static_cast<std::size_t>(py) * w + px].a = 0;
                eraseTexture->Apply();
            }
            co_yield nullptr;
        }
        leftToRight = !leftToRight;
    }
    if (hand) engine::Object::Destroy(hand.Get());
    // The blocks do not touch eraseLength, so no progress is reported and finishPercent plays no
    // part.
    Finish();
}
