#pragma once

#include "skills/standard_skill.h"

namespace hx {

struct MatchgirlData : SkillData {
    // A screen effect, effect object 0 and an end point for each block. The screen effect raises "TrgSE" (the match is
    // lit), and then object 0 "TrgBom" (the blocks burn). The turn lasts until either has ended.
    Template effect;
    int 除去数_ターン = 3;

    void OwnFields(Archive& a) override;
};

// Burns blocks of her own colour, and of others when those run short.
class Matchgirl : public SkillWith<MatchgirlData> {
public:
    Routine MakeEffect() override;
};

}  // namespace hx
