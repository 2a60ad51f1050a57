/*
 * Fills a piece of ground with pictures at random but repeatable spots. Scatter proposes a spot in
 * each grid square, and Plant scales the picture for distance, refuses it if its circle meets one
 * already taken, and otherwise stores it in drawing order. Circles from KeepClear block only what
 * is planted after them, so clear the ground first and plant the most important things before the
 * rest.
 */
#include "content/scenery/landscape.h"

#include <algorithm>

#include "engine/draw/draw_list.h"

namespace hx {

const Flora& Flora::Of(Place place) {
    // A name that stands twice grows twice as often.
    static const Flora floras[] = {
        {"meadow",
         {"windmill", "signpost", "cottage"},
         {"tree", "tree", "apple_tree", "blossom"},
         {"bush", "bush", "haystack", "pumpkin", "sheep", "sheep", "fence"},
         {"posy", "pink_posy", "tuft"},
         0.5f},
        {"woods",
         {"cottage", "toadstool_house", "tower"},
         {"tree", "tree", "dark_tree", "fir", "fir", "fir", "blossom", "amber"},
         {"bush", "bush", "toadstools", "toadstools", "rock", "stump"},
         {"posy", "pink_posy", "tuft", "tuft", "firefly"},
         0.95f},
        {"shore",
         {"galleon", "chest", "lighthouse"},
         {"palm", "dark_palm"},
         {"bush", "coral", "violet_coral", "rock", "pool"},
         {"scallop", "starfish", "ripple", "ripple", "ripple"},
         0.6f},
        {"peaks",
         {"cabin", "snowman", "igloo"},
         {"fir", "fir", "dark_fir", "dark_fir", "tree"},
         {"crystal", "violet_crystal", "drift", "drift", "rock", "lamp"},
         {"glint", "glint", "tracks"},
         0.9f},
        {"moon",
         {"gate", "pagoda", "hall"},
         {"bamboo", "bamboo", "dark_bamboo", "dark_bamboo", "blossom"},
         {"bush", "bush", "lantern", "hare", "plumes", "plumes"},
         {"posy", "firefly", "firefly"},
         0.9f},
    };
    // The value of the place is the index, so the entries must stand in the order of the enum.
    return floras[static_cast<int>(place)];
}

bool Landscape::IsFree(const Circle& wanted) const {
    return std::ranges::none_of(taken, [&](const Circle& other) {
        const Vec2 apart = other.centre - wanted.centre;
        // Squares are compared, which saves a root. Circles that just touch do not count as
        // overlapping.
        return glm::dot(apart, apart) < (other.radius + wanted.radius) * (other.radius + wanted.radius);
    });
}

bool Landscape::Plant(const char* name, Vec2 foot, float scale) {
    constexpr float footHeight = 20;
    constexpr float farDistance = 420;
    // Full size from 420 below the horizon, 0.55 at it or above; 210 below gives 0.775.
    scale *= Lerp(0.55f, 1, std::clamp((horizon - foot.y) / farDistance, 0.0f, 1.0f));
    const Picture picture(flora.place + "_" + name);
    const Vec2 size = picture.size() * scale;
    const Vec2 corner = foot - Vec2{size.x / 2, footHeight * scale};

    // Crowns may overlap a little, so a thing claims less than its whole picture.
    const Circle claim{foot + Vec2{0, size.y * 0.24f}, (size.x + size.y) * 0.15f};
    // For a picture of 100 by 200 the circle has radius 45 and its centre 48 above the foot. A
    // refused thing leaves nothing behind.
    if (!IsFree(claim)) return false;
    taken.push_back(claim);
    // Sorted from the highest foot to the lowest, so Draw paints the farther things first.
    things.insert(std::ranges::upper_bound(things, foot.y, std::greater{}, &Thing::footY),
                  {picture, foot.y, {corner, corner + size}});
    return true;
}

void Landscape::Scatter(const std::vector<const char*>& names, const Rect& area, float spacing,
                        const Density& density) {
    const glm::ivec2 squares = glm::ceil(area.Size() / spacing);
    for (int square = 0; square < squares.x * squares.y; ++square) {
        // Braces fix the order of the two throws. Adding, dropping or moving any throw changes
        // everything planted afterwards for the same seed.
        const Vec2 within{dice.Range(0.0f, 1.0f), dice.Range(0.0f, 1.0f)};
        const Vec2 foot = area.min + (Vec2(square % squares.x, square / squares.x) + within) * spacing;
        // The grid is rounded up, so its top row can reach past the area; those spots are dropped.
        if (foot.y > area.max.y || dice.Range(0.0f, 1.0f) >= density(foot)) continue;
        const char* name = dice.AnyOf(names);
        Plant(name, foot, dice.Range(0.82f, 1.15f));
    }
}

void Landscape::Draw(DrawList& list, const Placement& placement) const {
    const Paint paint = Paint::Of(*this, placement);
    for (const Thing& thing : things) list.Quad(thing.picture, placement.toWorld, thing.area, paint);
}

}  // namespace hx
