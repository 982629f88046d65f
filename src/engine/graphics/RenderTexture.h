#pragma once
// A render target: a texture cameras draw into. Nothing is drawn here, so a
// camera's render leaves the target cleared to the camera's background colour;
// reading it back gives that blank image of the right size.

#include <memory>
#include <vector>

#include "engine/graphics/Texture2D.h"

namespace engine {

class RenderTexture {
public:
    // Sizes below 1 are raised to 1. The depth buffer is not modelled.
    RenderTexture(int width, int height, int depth = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    int depth() const { return depth_; }

    // Fills the whole target with one colour (a camera's clear).
    void Clear(Color32 color);
    // Out-of-range coordinates clamp to the edge.
    Color32 GetPixel(int x, int y) const;
    // Draws the texture's graphics-side pixels over the whole target, stretched (nearest pixel).
    // Works on non-readable textures: it is a copy on the graphics side.
    void Draw(const Texture2D& source);

    // A target for short use (a copy, a read-back), handed back with ReleaseTemporary.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth = 0);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& target);
    // Temporaries handed out and not yet released.
    static int temporaryCount();

    // The target that pixel reads come from; null is the screen.
    static std::shared_ptr<RenderTexture> active();
    static void set_active(std::shared_ptr<RenderTexture> target);

private:
    int width_;
    int height_;
    int depth_;
    std::vector<Color32> pixels_;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace engine
