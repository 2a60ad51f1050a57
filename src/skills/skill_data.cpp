/*
 * Passes the tuning shared by all skills through an archive, then calls OwnFields, so the fields
 * of a derived class join the same object after the shared ones.
 */
#include "skills/skill_data.h"

#include "engine/json/archive.h"

namespace hx {

void SkillData::Fields(Archive& a) {
    a("skillName", skillName);
    a("description", description);
    a("ユニット別", ユニット別);
    a("盤面にユニット必須", 盤面にユニット必須);
    a("操作する必要あり", 操作する必要あり);
    a("スコアボーナス倍率", スコアボーナス倍率);
    a("手数を消費しない", 手数を消費しない);
    a("自カラーのピースを補充しない", 自カラーのピースを補充しない);
    a("マッチを起こさない", マッチを起こさない);
    a("必要ハート数", 必要ハート数);
    a("スキルターン数", スキルターン数);
    a("hasNeedDecideSkill", hasNeedDecideSkill);
    a("hasTraceSkill", hasTraceSkill);
    OwnFields(a);
}

}  // namespace hx
