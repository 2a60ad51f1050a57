#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace hx {

// Where the tutorial and the four chapters take place, in their order.
enum class Place { Meadow, Woods, Shore, Peaks, MoonGarden };

// Lays out a place's map in `content`, a rectangle on a canvas, and gives it its height. Returns the spots of the
// stages along the road, the first stage first, measured from the middle of the map's foot.
std::vector<Vec2> BuildMapScenery(Node content, Place place, int stages);

// Fills a rectangle on a canvas with the backdrop of play.
void BuildBackdrop(Node parent, Place place);

}  // namespace hx
