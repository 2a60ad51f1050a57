#pragma once

#include <vector>

#include "data/shape_data.h"
#include "engine/draw/drawable.h"

namespace hx {

// The light of a match, drawn from the shape's own effect so that it always shows the truth: first the members link
// up, the cells to be struck are framed and the others dimmed, then beams and a shock wave run over them.
class StrikeLight : public Drawable, public Registered<StrikeLight> {
public:
    // Seconds since the match began.
    float time = 0;

    // Whether the cell belongs to a shape whose light has come up, but has not struck yet.
    static bool IsGatheringAt(Block::IVector2 cell);

    // Reads the shape's place and turn from its object, which stands on the stage.
    void Aim(const ShapeMaster& master);
    void Draw(DrawList& list, const Placement& placement) const override;

private:
    struct Beam {
        Vec2 from, to;
    };
    class Painter;

    void AimBeams(const ShapeData& shape, Block::IVector2 start);
    void DrawShade(const Painter& painter) const;
    void DrawWindUp(const Painter& painter) const;
    void DrawStrike(const Painter& painter, float progress) const;

    // All in the stage's space.
    std::vector<Vec2> chain, targets, spared;
    std::vector<Beam> beams;
    Vec2 centre{};
    // Of the cells that no beam accounts for.
    float waveRadius = 0;
    float strikeTime = 0;
    float endTime = 0;
    Rgba hue = white;
};

}  // namespace hx
