#include "content/scenery/scenery.h"

#include <algorithm>
#include <cmath>

#include "content/scenery/landscape.h"
#include "engine/draw/line_renderer.h"
#include "engine/ui/image.h"

namespace hx {
namespace {

// Wide enough for the widest screen shape; the sky and the ground also stretch beyond it.
constexpr float halfWidth = 740;
constexpr float skyHeight = 440;
// The land begins this far above the foot of the sky's picture.
constexpr float browHeight = 62;

constexpr float roadStep = 15;
constexpr int stepsPerLoop = 76;
constexpr int stepsPerStage = 13;
// The first stage, with its glow, stands clear of the bar at the screen's foot, and the last of the heading.
constexpr int stepsToFirstStage = 38;
constexpr int stepsAfterLastStage = 22;
constexpr float lowestMap = 1560;

Node AddPicture(Node parent, Picture picture) {
    const Node node = parent.Child(picture.name()).Size(picture.size());
    node.Add<Image>(picture);
    return node;
}

void AddGround(Node parent, const Flora& flora) {
    AddPicture(parent, flora.Kind("ground")).Stretch({.top = skyHeight - 8});
}

void AddSky(Node parent, const Flora& flora) {
    const Node sky = AddPicture(parent, flora.Kind("horizon")).Pivot(Anchor::top).At(Anchor::top, {0, 0});
    sky->Observe([area = Ref<Object>(*parent)] { return area->RectSize().x; },
                 [sky](float width) { sky->size.x = std::max(width, 2 * halfWidth); });
}

void AddBand(Node parent, Picture picture, std::vector<Vec2> points, float startScale = 1, float endScale = 1) {
    auto& band = parent.Child(picture.name()).Add<LineRenderer>();
    band.picture = picture;
    band.points = std::move(points);
    band.startWidth = picture.size().y * startScale;
    band.endWidth = picture.size().y * endScale;
}

// A road that meanders as a river does: its heading swings from side to side. It ends on the middle line.
std::vector<Vec2> Meander(int steps, float side) {
    constexpr float swing = 84;
    std::vector<Vec2> road{{0, 0}};
    for (int left = steps; left > 0; --left) {
        const float calm = std::min(1.0f, 0.45f + float(left) / stepsPerLoop);
        const float heading = 90 + side * swing * calm * std::cos(2 * pi * float(left) / stepsPerLoop);
        road.push_back(road.back() + Direction(heading) * roadStep);
    }
    const auto [leftmost, rightmost] = std::ranges::minmax(road, {}, [](Vec2 point) { return point.x; });
    const float middle = (leftmost.x + rightmost.x) / 2;
    const Vec2 end = road.back();
    for (Vec2& point : road) {
        const float nearEnd = glm::smoothstep(end.y - 420, end.y, point.y);
        point.x -= Lerp(middle, end.x, nearEnd);
    }
    return road;
}

// The steps of the road at which it runs straight up, at the far end of a loop.
std::vector<int> Bends(int steps) {
    std::vector<int> bends;
    for (int step = steps - stepsPerLoop * 3 / 4; step > 0; step -= stepsPerLoop / 2) bends.push_back(step);
    std::ranges::reverse(bends);
    return bends;
}

std::vector<Vec2> StreamThrough(Vec2 crossing) {
    std::vector<Vec2> stream;
    for (int step = -70; step <= 70; ++step) {
        const float x = float(step) * 20;
        stream.push_back(crossing + Vec2{x, 22 * std::sin(x / 130)});
    }
    return stream;
}

// Trees crowd the sides of the screen and leave its middle to the game.
void Plant(Landscape& land, const Flora& flora, const Rect& area, float clearing) {
    land.Scatter(flora.trees, area, 62, [&](Vec2 foot) {
        return flora.woodedness * Lerp(0.06f, 1, glm::smoothstep(clearing - 60, clearing + 50, std::abs(foot.x)));
    });
    land.Scatter(flora.shrubs, area, 84, [](Vec2) { return 0.6f; });
    land.Scatter(flora.specks, area, 56, [](Vec2) { return 0.55f; });
}

}  // namespace

MapRoad BuildMapScenery(Node content, Place place, int stages) {
    const Flora& flora = Flora::Of(place);
    const int stageSteps = (stages - 1) * stepsPerStage + stepsAfterLastStage;
    const float side = static_cast<int>(place) % 2 == 0 ? 1 : -1;
    int steps = stepsToFirstStage + stageSteps;
    while (Meander(steps, side).back().y + skyHeight - browHeight < lowestMap) ++steps;
    const std::vector<Vec2> road = Meander(steps, side);
    const float horizon = road.back().y;
    content->size.y = horizon + skyHeight - browHeight;

    const Node scenery = content.Child("Scenery").Stretch();
    AddGround(scenery, flora);
    AddSky(scenery, flora);
    const Node foot = scenery.Child("Land").At(Anchor::bottom, {0, 0});

    // The stages share out the road, and the stream passes under the bend that lies farthest from any of them.
    const float stride = float(steps - stepsToFirstStage - stepsAfterLastStage) / float(std::max(stages - 1, 1));
    const auto at = [&](int stage) { return road.begin() + stepsToFirstStage + int(float(stage) * stride); };
    MapRoad stops;
    for (int stage = 0; stage < stages; ++stage) {
        stops.spots.push_back(*at(stage));
        if (stage > 0) stops.ways.emplace_back(at(stage - 1), at(stage) + 1);
    }
    const std::vector<int> bends = Bends(steps);
    const int crossing = std::ranges::max(bends, {}, [&](int bend) {
        const float between = float(bend - stepsToFirstStage) / stride;
        return between < 0 ? 0 : std::abs(between - std::round(between));
    });
    const std::vector<Vec2> stream = StreamThrough(road[crossing]);

    constexpr int taperSteps = 26;
    AddBand(foot, flora.Kind("stream"), stream);
    std::vector<Vec2> near{road.front() - (road[1] - road[0]) * 6.0f};
    near.insert(near.end(), road.begin(), road.end() - taperSteps + 1);
    AddBand(foot, flora.Kind("road"), std::move(near));
    AddBand(foot, flora.Kind("road"), {road.end() - taperSteps - 1, road.end()}, 1, 0.3f);
    AddPicture(foot, flora.Kind("bridge")).At(road[crossing]).Scale(0.86f);

    auto& land = foot.Child("Landscape").Add<Landscape>(flora, static_cast<int>(place) + 1);
    land.horizon = horizon;
    for (size_t step = 0; step < road.size(); step += 2) land.KeepClear(road[step], 46);
    for (size_t step = 0; step < stream.size(); step += 2) land.KeepClear(stream[step], 50);
    for (const Vec2& spot : stops.spots) land.KeepClear(spot + Vec2{0, 12}, 66);
    size_t planted = 0;
    for (const int bend : bends) {
        const Vec2 bay{road[bend].x < 0 ? 190 : -190, road[bend].y - 56};
        planted += land.Plant(flora.landmarks[planted % flora.landmarks.size()], bay);
    }
    Plant(land, flora, {{-halfWidth - 40, -40}, {halfWidth + 40, horizon - 30}}, 300);
    return stops;
}

void BuildBackdrop(Node parent, Place place) {
    const Flora& flora = Flora::Of(place);
    const Node scenery = parent.Child("Scenery").Stretch();
    AddGround(scenery, flora);
    AddSky(scenery, flora);

    auto& land = scenery.Child("Landscape").At(Anchor::top, {0, browHeight - skyHeight}).Add<Landscape>(flora, 9);
    // The board covers the middle, and nothing should peep through its holes.
    for (const float y : {-140.0f, -340.0f}) land.KeepClear({0, y}, 310);
    land.Plant(flora.landmarks.front(), {-590, -400});
    land.Plant(flora.landmarks.back(), {600, -330});
    Plant(land, flora, {{-halfWidth - 40, -lowestMap + skyHeight - browHeight}, {halfWidth + 40, -30}}, 340);
}

}  // namespace hx
