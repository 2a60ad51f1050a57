#pragma once

#include "skills/standard_skill.h"

namespace hx {

// A booster that is used on one cell: the one on which a touch both begins and ends.
class TapBooster : public StandardSkill {
public:
    Result Proc() override;

protected:
    // Plays the effect, and at its "TrgBom" acts on the chosen block.
    Routine Use(Template recipe);

private:
    virtual bool isStartBlock(const BlockCtrl& block) const = 0;
    virtual void ActOn(const Ref<BlockCtrl>& block) const = 0;
};

struct ItemHammerData : SkillData {
    // Effect object 0 with its end point. It raises "TrgBom" when it lands, and the use lasts until it has ended.
    Template effect;

    void OwnFields(Archive& a) override;
};

// Deals one hit to any cell.
class ItemHammer : public SkillWith<ItemHammerData, TapBooster> {
public:
    Routine MakeEffect() override { return Use(Data().effect); }

private:
    bool isStartBlock(const BlockCtrl& block) const override;
    void ActOn(const Ref<BlockCtrl>& block) const override;
};

struct ItemWandData : SkillData {
    // Effect object 0 with its end point. It raises "TrgBom" when it summons, and the use lasts until it has ended.
    Template effect;

    void OwnFields(Archive& a) override;
};

// Summons a charged unit of a block's colour onto it.
class ItemWand : public SkillWith<ItemWandData, TapBooster> {
public:
    Routine MakeEffect() override { return Use(Data().effect); }

private:
    bool isStartBlock(const BlockCtrl& block) const override;
    void ActOn(const Ref<BlockCtrl>& block) const override;
};

struct ItemShuffleData : SkillData {
    // A screen effect. The use lasts until it has ended.
    Template effect;

    void OwnFields(Archive& a) override;
};

// Deals the free blocks out anew.
class ItemShuffle : public SkillWith<ItemShuffleData> {
public:
    Result Proc() override { return isLocked() ? Result::Decided : Result::Cancel; }
    Routine MakeEffect() override;
};

}  // namespace hx
