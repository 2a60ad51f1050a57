#pragma once

#include "engine/device/audio_source.h"
#include "skills/standard_skill.h"

namespace hx {

struct NekoData : SkillData {
    // A screen effect, effect object 0 and an end point for each block. With blocks to change the screen effect gets
    // "TrgOn", and they change at object 0's "TrgBom"; without any it gets "TrgOff". Either way the turn lasts until
    // the screen effect has ended.
    Template effect;
    // Data may give it, but the skill has no use for it.
    float 変換スピード_秒 = 0.02f;
    int 変換数_ターン = 7;
    AudioClip 変換音;

    void OwnFields(Archive& a) override;
};

// Turns blocks of its own colour into one other colour of the level.
class Neko : public SkillWith<NekoData> {
public:
    Routine MakeEffect() override;

private:
    UnitDataPtr DrawOtherKind() const;
};

struct AliceData : SkillData {};

// Swaps the isolated blocks among their cells.
class Alice : public SkillWith<AliceData> {
public:
    Routine MakeEffect() override;
};

struct RapunzelData : SkillData {
    // Seconds between two blocks.
    float waitTime = 0.02f;
    // The length of the line, its start included.
    int convNum = 3;

    void OwnFields(Archive& a) override;
};

// Makes a straight line of blocks like the isolated block that it starts on.
class Rapunzel : public SkillWith<RapunzelData> {
public:
    Routine MakeEffect() override;

private:
    // The mana on so many cells from the start.
    Blocks GetDirList(Block::Dir6 dir, int count) const;
    // Only a full line is kept.
    void AddToTargetList(Blocks list, int count);

    Block::IVector2 targetAddr;
    std::vector<Blocks> targetList;
};

}  // namespace hx
