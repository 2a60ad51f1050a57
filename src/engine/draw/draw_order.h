#pragma once

#include <vector>

#include "engine/draw/drawable.h"

namespace hx {

class Scene;

// A running drawable, with all that its ancestors decide for it.
struct Shown {
    const Drawable* drawable = nullptr;
    Placement placement;
    Sorting sorting;
    // In the world.
    Rect clip;
    // The world's units for a reference pixel.
    float pixelSize = 1 / pixelsPerUnit;
};

// All running drawables, also the faded ones, from the back to the front.
std::vector<Shown> InDrawOrder(const Scene& scene);

// The world's units for a reference pixel at this object: those of its canvas, or else of the board.
float PixelSizeAt(const Object& object);

}  // namespace hx
