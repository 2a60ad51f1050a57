/*
 * Works out which cells a match will strike and draws the light for it, frame by frame. Aim does
 * the reading once: it finds the shape's first cell, follows its members, sorts the board's cells
 * into struck and spared, and lets AimBeams split the effect into beams and a wave. Draw then
 * depends on nothing but those stored points and the time, which the match's animator writes from
 * outside. IsGatheringAt lets the units ask whether they still have to wait for the strike.
 */
#include "content/board/strike_light.h"

#include <algorithm>
#include <cmath>

#include "board/block_ctrl.h"
#include "content/fx.h"
#include "content/ui/style.h"
#include "data/master_manager.h"
#include "engine/draw/draw_list.h"
#include "framework/collections.h"
#include "stage/stage_manager.h"

namespace hx {
namespace {

using Block::IVector2;

// At the edge of the field the cell itself comes back, so a walk that would leave the field stays
// on its last cell.
IVector2 Step(IVector2 cell, Block::Dir6 dir) { return Block::GetNeighborAddr(dir, cell).value_or(cell); }

bool IsOnBoard(IVector2 cell) {
    const auto block = StageManager::Instance()->SearchBlock(cell.x, cell.y, false, true);
    return block && !block->isHole();
}

// From 0 before the span to 1 after it.
float Ramp(float value, float from, float to) { return std::clamp((value - from) / (to - from), 0.0f, 1.0f); }

}  // namespace

// Draws in the stage's space.
class StrikeLight::Painter {
public:
    Painter(DrawList& list, Affine stageToWorld) : list(list), stageToWorld(std::move(stageToWorld)) {}

    // The scale is relative to the picture's natural size, which is its pixels divided by
    // pixelsPerUnit.
    void Spot(Picture picture, Vec2 place, float scale, Rgba color, float rotation = 0) const {
        Quad(picture, place, rotation, picture.size() / pixelsPerUnit * scale, color);
    }
    // Blends normally, since additive light could not darken a cell.
    void Shade(Picture picture, Vec2 place, float alpha) const {
        Quad(picture, place, 0, picture.size() / pixelsPerUnit, white.WithAlpha(alpha), Blend::Normal);
    }
    void Band(Picture picture, Vec2 from, Vec2 to, float width, Rgba color) const {
        Quad(picture, (from + to) / 2.0f, AngleOf(to - from), {glm::distance(from, to), width}, color);
    }

private:
    void Quad(Picture picture, Vec2 place, float rotation, Vec2 size, Rgba color, Blend blend = Blend::Additive) const {
        if (color.a <= 0) return;
        list.Quad(picture, stageToWorld * Affine::From(place, rotation, Vec2(1)), Rect::Around({}, size),
                  {color, blend});
    }

    DrawList& list;
    const Affine stageToWorld;
};

bool StrikeLight::IsGatheringAt(IVector2 cell) {
    // Comparing floating-point places for equality works here because both sides come from m2r for
    // the same cell. From the strike on the answer is false.
    const auto latest = Instance();
    return latest && latest->time < latest->strikeTime && Contains(latest->chain, Block::m2r(cell));
}

void StrikeLight::Aim(const ShapeMaster& master) {
    Register();
    const IVector2 anchor = Block::r2m(object().position.x, object().position.y);
    // Rounding takes up small errors in the angle. At 119.9 degrees with an animeDial60 of 1, this
    // gives 2 - 1 = 1 sixth of a turn.
    const int dial60 = int(std::lround(object().rotation / 60)) - master.animeDial60;
    const ShapeData& shape = *MasterManager::Instance()->shape->GetShapeData(master.type, dial60);
    IVector2 start = anchor;
    // The object stands on the member numbered animeBaseIndex, so the way to the first member is
    // walked backwards. RotDir by 3 sixths is the opposite direction; with an index of 2, dirs[1]
    // is undone first and then dirs[0].
    for (int i = shape.animeBaseIndex - 1; i >= 0; --i) start = Step(start, Block::RotDir(shape.dirs[i], 3));

    chain = {Block::m2r(start)};
    centre = chain.front();
    IVector2 member = start;
    // Each direction adds one member, so two directions make a chain of three. The sum becomes the
    // mean below, and AimBeams needs that finished centre.
    for (const Block::Dir6 dir : shape.dirs) centre += chain.emplace_back(Block::m2r(member = Step(member, dir)));
    centre /= float(chain.size());

    targets.clear();
    spared.clear();
    const auto struck = shape.AdaptEffects(start, {});
    for (const IVector2 cell : StageManager::Instance()->fieldAddrs) {
        if (IsOnBoard(cell)) (Contains(struck, cell) ? targets : spared).push_back(Block::m2r(cell));
    }
    AimBeams(shape, start);

    const auto unit = StageManager::Instance()->SearchUnit(anchor);
    hue = unit ? fx::ColorOf(unit->color()) : ui::gold;
    strikeTime = shape.animeDestroyDelayTime;
    endTime = shape.animePeriodTime;
    // Draw shows nothing at 0, so the light stays dark until the animator moves the time on.
    time = 0;
}

// A part that runs right across the field is a beam. All other parts together are the shock wave.
void StrikeLight::AimBeams(const ShapeData& shape, IVector2 start) {
    beams.clear();
    waveRadius = 0;
    IVector2 walker = start;
    for (const ShapeParts& part : shape.effects) {
        for (const Block::Dir6 move : part.moves) walker = Step(walker, move);
        const Block::Dir6 heading = part.moves.empty() ? Block::Dir6::None : part.moves.back();
        const Vec2 first = Block::m2r(walker);
        // The distance from one cell to the next along the heading, used below to place both ends
        // of a beam.
        const Vec2 stride = Block::m2r(Step(walker, heading)) - first;
        // Holes and cells off the board do not count, but a later cell on the board still does, so
        // a beam crosses gaps. If no cell counts, there is no beam.
        std::optional<Vec2> last;
        for (int i = 0; i < std::max(part.repeat, 1); ++i) {
            if (i > 0) walker = Step(walker, heading);
            if (IsOnBoard(walker)) last = Block::m2r(walker);
        }

        if (part.repeat < Block::fieldH) {
            // Only the part's first cell is measured, widened by its rings of neighbours. The
            // farthest part decides the radius.
            waveRadius = std::max(waveRadius, glm::distance(first, centre) + float(part.around) * Block::yStep);
        } else if (last) {
            // It sets out level with the shape's centre.
            beams.push_back(
                {first - stride * glm::dot(first - centre, stride) / glm::dot(stride, stride), *last + stride * 0.6f});
        }
        // A continued part sets out from the cell where this one stopped.
        if (!part.cont) walker = start;
    }
}

void StrikeLight::Draw(DrawList& list, const Placement& placement) const {
    if (time <= 0 || time >= endTime) return;
    // The inverse takes stage coordinates into the object's own space and toWorld takes them on
    // from there. This cancels the object's place and turn, which the stored points already
    // contain.
    const Painter painter(list, placement.toWorld * object().ToParent({}).Inverse());
    if (chain.size() > 2) DrawShade(painter);
    DrawWindUp(painter);
    if (time >= strikeTime) DrawStrike(painter, Ramp(time, strikeTime, endTime));
}

void StrikeLight::DrawShade(const Painter& painter) const {
    const Picture mask = "tile_mask";
    // Seconds, not shares of the time: the shade comes up in the first 0.15 and goes in the last
    // 0.15.
    const float depth = 0.6f * Ramp(time, 0, 0.15f) * (1 - Ramp(time, endTime - 0.15f, endTime));
    for (const Vec2 cell : spared) painter.Shade(mask, cell, depth);
}

void StrikeLight::DrawWindUp(const Painter& painter) const {
    const float charge = Ramp(time, 0, strikeTime);
    // Full after 40 percent of the wind-up, then held, and gone 0.12 seconds after the strike. The
    // links and frames therefore overlap the beginning of the beams.
    const float presence = Ramp(charge, 0, 0.4f) * (1 - Ramp(time, strikeTime, strikeTime + 0.12f));
    const float size = 0.9f + 0.16f * float(chain.size());
    painter.Spot("fx_rays", centre, size * Lerp(0.6f, 1.0f, charge), hue.WithAlpha(0.7f * presence), -90 * time);
    for (size_t i = 0; i < chain.size(); ++i) {
        painter.Spot("fx_glow", chain[i], Lerp(1.2f, 1.9f, charge), ui::paleGold.WithAlpha(0.4f * presence));
        if (i > 0) painter.Band("fx_beam", chain[i - 1], chain[i], 0.7f, white.WithAlpha(presence));
    }
    for (const Vec2 target : targets) {
        // Frames close in from the centre outwards. A cell 5 units away starts at a charge of 0.4
        // and is done at 0.75; beyond about 8.1 units a frame is not complete when the strike
        // comes.
        const float delay = 0.08f * glm::distance(target, centre);
        const float framed = Ramp(charge, delay, delay + 0.35f);
        painter.Spot("fx_hex_outline", target, Lerp(1.35f, 1.0f, Eased(Ease::OutQuad, framed)),
                     ui::gold.WithAlpha(0.8f * framed * presence));
    }
}

void StrikeLight::DrawStrike(const Painter& painter, float progress) const {
    const float fade = 1 - Ramp(progress, 0.45f, 1);
    // The beams arrive at 0.4 of the strike, just before the fading sets in at 0.45.
    const float reach = Eased(Ease::OutQuad, Ramp(progress, 0, 0.4f));
    for (const auto& [from, to] : beams) {
        const Vec2 head = Lerp(from, to, reach);
        painter.Band("fx_beam", from, head, 1.5f * fade, hue.WithAlpha(0.7f * fade));
        painter.Band("fx_beam", from, head, 0.45f * fade, white);
        painter.Spot("fx_glow", head, 1.3f * fade, white.WithAlpha(fade));
    }
    if (waveRadius > 0) {
        const Picture ring = "fx_ring";
        // Spot multiplies by the picture's size over pixelsPerUnit, which cancels out here. The
        // full ring is thus 2 * (waveRadius + 0.6 * Block::size) units wide, whatever the
        // picture's resolution.
        const float fullScale = 2 * (waveRadius + Block::size * 0.6f) * pixelsPerUnit / ring.size().x;
        const float scale = fullScale * Lerp(0.3f, 1.0f, Eased(Ease::OutCubic, progress));
        painter.Spot(ring, centre, scale, hue.WithAlpha(fade));
        painter.Spot(ring, centre, scale * 0.82f, ui::gold.WithAlpha(0.5f * fade));
    }
    painter.Spot("fx_glow", centre, 2 + waveRadius, hue.WithAlpha(0.45f * (1 - Ramp(progress, 0, 0.6f))));
}

}  // namespace hx
