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
