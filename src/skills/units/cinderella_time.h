#pragma once

#include "skills/standard_skill.h"

namespace hx {

struct CinderellaTimeData : SkillData {
    // Data may give it, but the skill has no use for it.
    int numTraceMin = 2;
    // Effect object 0, which stays for the whole mode. At the end it gets "TrgAttack", raises "TrgSE" (the bell) and
    // ends.
    Template clock;

    void OwnFields(Archive& a) override;
};

// A clock stands over the stage for the whole mode, and nothing spreads while it does.
class CinderellaTime : public SkillWith<CinderellaTimeData> {
public:
    void Preview() override;
    Routine MakeEffect() override;
    Routine MakeEndEffect() override;
    // The clock stays from turn to turn.
    void Cleanup() override {}

private:
    bool HasModeEnded() const;
};

}  // namespace hx
