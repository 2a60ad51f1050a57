#pragma once

#include "skills/standard_skill.h"

namespace hx {

// A diagonal line across the field, from a cell of its left or right edge.
struct EdgeLine {
    Block::IVector2 targetAddr;
    Block::Dir6 dir = Block::Dir6::UpperRight;

    // One that starts low climbs, and one that starts high falls.
    static EdgeLine Roll();

    bool StartsOnTheRight() const { return targetAddr.x != 0; }
    bool IsDownward() const { return dir == Block::Dir6::LowerLeft || dir == Block::Dir6::LowerRight; }
    // Half a column outside its first cell.
    Vec2 Mouth() const;
    Blocks BlocksOnIt() const { return BlocksAt(CellsAlong(targetAddr, dir, Block::fieldW + 1)); }
};

struct PinoNoseData : SkillData {
    // A screen effect, and effect object 0 with its end point, which goes to the mouth of the line. Object 0 is made
    // pointing left and is mirrored for a start on the left. It gets the bool "BranchKick" (the line falls) and
    // "TrgAttack", and ends, which sends "TrgOut" to the screen effect. The turn lasts until that has ended.
    Template pinoEffect;
    // Seconds before the first strike, and for the whole line.
    float waitTime = 0.6f;
    float noseTime = 1;

    void OwnFields(Archive& a) override;
};

// A growing nose strikes a diagonal line.
class PinoNose : public SkillWith<PinoNoseData> {
public:
    Routine MakeEffect() override;
};

struct GokuNyoibouData : SkillData {
    // An EffectWithArg, shown from the preview on at the mouth of the line, with its SpriteRenderer flipped for a start
    // on the right. An Animator on its root gets the bool "BranchKick" (the line falls) then, and "TrgAttack" when the
    // strikes begin. It is removed after the last.
    Template gokuEffect;
    // Seconds for the whole line.
    float duration = 1;

    void OwnFields(Archive& a) override;
};

// An extending staff strikes the diagonal line that its preview has shown.
class GokuNyoibou : public SkillWith<GokuNyoibouData> {
public:
    void Preview() override;
    Routine MakeEffect() override;

private:
    EdgeLine line;
    Ref<Object> staff;
};

}  // namespace hx
