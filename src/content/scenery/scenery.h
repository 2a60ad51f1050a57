#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace hx {

// Where the tutorial and the four chapters take place, in their order.
enum class Place { Meadow, Woods, Shore, Peaks, MoonGarden };

// Points on a map's road, measured from the middle of the map's foot, the first stage first.
struct MapRoad {
    std::vector<Vec2> spots;
    // The road from each stage to the next, in even steps.
    std::vector<std::vector<Vec2>> ways;
};

// Lays out a place's map in `content`, a rectangle on a canvas, and gives it its height.
MapRoad BuildMapScenery(Node content, Place place, int stages);

// Fills a rectangle on a canvas with the backdrop of play.
void BuildBackdrop(Node parent, Place place);

}  // namespace hx
