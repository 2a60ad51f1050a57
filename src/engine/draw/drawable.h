#pragma once

#include <compare>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/scene/component.h"

namespace hx {

class DrawList;

// Higher layers cover lower ones, and higher orders within a layer; where both are equal, the later in the scene's
// tree covers the earlier.
struct Sorting {
    // Takes the layer and the order of the nearest SortingGroup at or above the object.
    static constexpr int inherit = -1;

    int layer = inherit;
    int order = 0;
    auto operator<=>(const Sorting&) const = default;
};

// Gives its sorting to all below it that has none of its own. A canvas is one.
class SortingGroup : public Component {
public:
    Sorting sorting;
    // For a pop-up: no Clip above this object applies to it.
    bool escapesClip = false;
};

// Nothing below this object is drawn or touched outside its rectangle.
class Clip : public Component {};

enum class Blend { Normal, Additive };

// How something is blended, with named parameters. The renderer multiplies by the colour "Tint" and the float "Alpha".
struct Material {
    Blend blend = Blend::Normal;
    std::map<std::string, std::variant<float, int, Rgba>, std::less<>> parameters;

    bool operator==(const Material&) const = default;
};

// Where a drawable's object is in this frame.
struct Placement {
    Affine toWorld;
    Rect rect;
    float alpha = 1;
};

// The base of all that shows.
class Drawable : public Component {
public:
    Sorting sorting;
    Rgba color = white;
    Material material;

    virtual void Draw(DrawList& list, const Placement& placement) const = 0;
};

}  // namespace hx
