#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/scenery/scenery.h"
#include "engine/core/random.h"
#include "engine/draw/drawable.h"
#include "engine/draw/picture.h"

namespace hx {

// What grows and stands in a place, by the names of the pictures after the place's own.
struct Flora {
    std::string place;
    std::vector<const char*> landmarks;
    std::vector<const char*> trees;
    std::vector<const char*> shrubs;
    std::vector<const char*> specks;
    // The share of the ground beside the road that trees take.
    float woodedness;

    static const Flora& Of(Place place);
    Picture Kind(const char* kind) const { return kind + ("_" + place); }
};

// Trees, houses and flowers scattered over a piece of ground, the nearer covering the farther. Points are measured from
// the object's origin. The same seed gives the same landscape.
class Landscape : public Drawable {
public:
    // The chance that something grows at a point.
    using Density = std::function<float(Vec2)>;

    Landscape(const Flora& flora, uint64_t seed) : flora(flora), dice(seed) {}

    // Things shrink as they near this height.
    float horizon = 0;

    void KeepClear(Vec2 centre, float radius) { taken.push_back({centre, radius}); }
    // False when there is no room.
    bool Plant(const char* name, Vec2 foot, float scale = 1);
    // Tries one of the names in each square of a grid over the area.
    void Scatter(const std::vector<const char*>& names, const Rect& area, float spacing, const Density& density);

    void Draw(DrawList& list, const Placement& placement) const override;

private:
    struct Circle {
        Vec2 centre;
        float radius;
    };
    struct Thing {
        Picture picture;
        float footY;
        Rect area;
    };

    bool IsFree(const Circle& wanted) const;

    const Flora& flora;
    Dice dice;
    std::vector<Circle> taken;
    std::vector<Thing> things;
};

}  // namespace hx
