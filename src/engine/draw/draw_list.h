#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/draw/drawable.h"
#include "engine/draw/picture.h"

namespace hx {

class Lettering;
struct TextBlock;

// The colour and blending of one thing that is drawn.
struct Paint {
    Rgba color = white;
    Blend blend = Blend::Normal;

    // A drawable's own colour, faded with its object and changed by the material.
    static Paint Of(const Drawable& drawable, const Placement& placement, const Material& material);
    static Paint Of(const Drawable& drawable, const Placement& placement) {
        return Of(drawable, placement, drawable.material);
    }
};

// A corner of a shape, and the point of the picture that shows there, in fractions from its bottom left.
struct Corner {
    Vec2 position{};
    Vec2 uv{};
};

struct TextureId {
    enum class Kind { Plain, Pictures, Lettering };

    Kind kind = Kind::Plain;
    int page = 0;
    bool operator==(const TextureId&) const = default;
};

// A rectangle of a texture, by the texture coordinates of its bottom left and top right corners.
struct Patch {
    TextureId texture;
    Vec2 uvMin{};
    Vec2 uvMax{};

    static Patch Of(Picture picture);
};

// One frame as coloured triangles, gathered into as few batches as the overlaps allow. It knows no device.
class DrawList {
public:
    // In screen pixels from the top left. The colour is premultiplied, so that an alpha of zero adds light and both
    // kinds of blending share a batch.
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        std::array<uint8_t, 4> color;
        bool operator==(const Vertex&) const = default;
    };

    struct Batch {
        TextureId texture;
        std::vector<Vertex> triangles;
        // What the shapes cover, each and together.
        std::vector<Rect> shapes;
        Rect bounds;
    };

    // How what comes next is mapped to screen pixels from the bottom left.
    struct View {
        Affine worldToScreen;
        Rect clip;
        // Screen pixels for a reference pixel of something that is not scaled.
        float pixelDensity = 1;
    };
    View view;

    explicit DrawList(Lettering& lettering) : lettering(&lettering) {}

    void Clear(glm::ivec2 screenSize);
    // Covers the view's clipping rectangle.
    void Fill(Rgba color);

    // Shapes are given in an object's space and must be convex. No picture draws nothing.
    void Polygon(const Patch& patch, const Affine& toWorld, std::span<const Corner> corners, const Paint& paint);
    void Polygon(Picture picture, const Affine& toWorld, std::span<const Corner> corners, const Paint& paint);
    void Quad(const Patch& patch, const Affine& toWorld, const Rect& area, const Paint& paint, const Rect& uv = whole);
    void Quad(Picture picture, const Affine& toWorld, const Rect& area, const Paint& paint, const Rect& uv = whole);
    // A band through the points, with the picture stretched along it.
    void Line(Picture picture, const Affine& toWorld, std::span<const Vec2> points, float startWidth, float endWidth,
              const Paint& paint);
    // The object's space is in reference pixels, and `topLeft` is the corner of the text's measured box in it. The
    // paint multiplies the whole text, outline and all.
    void Text(const TextBlock& block, const Affine& toWorld, Vec2 topLeft, const Paint& paint);

    std::span<const Batch> Batches() const { return {batches.data(), batchCount}; }
    glm::ivec2 size() const { return screen; }
    Rgba background() const { return backgroundColor; }
    bool LooksLike(const DrawList& other) const;

private:
    static constexpr Rect whole{{0, 0}, {1, 1}};

    Batch& BatchFor(TextureId texture, const Rect& bounds);

    Lettering* lettering;
    glm::ivec2 screen{};
    Rgba backgroundColor = black;
    // Batches beyond the count are kept for their memory.
    std::vector<Batch> batches;
    size_t batchCount = 0;
    std::vector<Corner> shape;
};

}  // namespace hx
