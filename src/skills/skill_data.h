#pragma once

#include <memory>

#include "data/localized_text.h"
#include "engine/scene/template.h"

namespace hx {

class Archive;

// The tuning that every skill has. Each skill class adds its own in a class derived from this.
struct SkillData {
    virtual ~SkillData() = default;

    LocalizedText skillName;
    LocalizedText description{"スキル説明未設定", "No description yet"};
    // The summoned unit's own skill becomes the mode skill, in place of its leader's, and ends when the unit is gone.
    bool ユニット別 = false;
    // It can be used only while a unit of its colour stands on the board.
    bool 盤面にユニット必須 = false;
    // The stage does not fire this mode skill by itself.
    bool 操作する必要あり = false;

    // The rules while its mode lasts. A factor of 0 is none.
    float スコアボーナス倍率 = 0;
    bool 手数を消費しない = false;
    bool 自カラーのピースを補充しない = false;
    bool マッチを起こさない = false;

    int 必要ハート数 = 3;
    int スキルターン数 = 3;
    // When it is touched, the stage waits for the decide button; and it shows the trace while the skill follows one.
    bool hasNeedDecideSkill = false;
    bool hasTraceSkill = false;

    void Fields(Archive& a);

private:
    virtual void OwnFields(Archive&) {}
};

using SkillDataPtr = std::shared_ptr<SkillData>;

}  // namespace hx
