#pragma once

#include "skills/standard_skill.h"

namespace hx {

struct CinderellaData : SkillData {
    // The shortest path, its start included.
    int numTraceMin = 2;

    void OwnFields(Archive& a) override;
};

// The player draws a path from a unit, which then walks it and strikes every block that it leaves behind.
class Cinderella : public SkillWith<CinderellaData> {
public:
    void Preview() override;
    void CancelPreview() override { RestoreColors(); }
    void Begin() override;
    Result Proc() override;
    Routine MakeEffect() override;
    void Cleanup() override { RestoreColors(); }

private:
    bool isStartBlock(const BlockCtrl& block) const;
    void RestoreColors();
    // Each tells whether the path has changed.
    bool StartPath(const Ref<BlockCtrl>& finger);
    bool FollowFinger(const Ref<BlockCtrl>& finger);
    bool ReachFor(const Ref<BlockCtrl>& finger);
    Result Release();
    static void Step(BlockCtrl& now, BlockCtrl& next);

    // The blocks that the preview has made colourless.
    Blocks paledBlocks;
    bool isSwipeFarAway = false;
    bool isComebackNeighbor = false;
};

}  // namespace hx
