/*
 * Fits the goals of a level to what its map really holds, and keeps the checked result for each
 * level id. SubmitNorma stores a copy, CheckNorma corrects it against the field data, and the
 * getters read it from checkedNormas. GetCheckedNorma does all of this on demand for a level that
 * has not been checked yet. During play, RecountSpreadingGoals updates the goals that can grow.
 */
#include <algorithm>
#include <cmath>

#include "board/mech_ctrl.h"
#include "board/mech_db.h"
#include "data/game_env.h"
#include "data/level_design_manager.h"
#include "data/master_manager.h"
#include "engine/prelude.h"
#include "stage/deck_manager.h"
#include "stage/stage_manager.h"
#include "stage/status_manager.h"

namespace hx {
namespace {

// What one mech adds to a goal.
int Worth(float hp) { return GameEnv::Instance()->isCountEachMech && std::isfinite(hp) ? int(hp) : 1; }

// Mechs that are collected at the bottom keep coming, so the map does not limit their goal.
bool IsSpawned(const MechGroup& group) {
    // One such mech in the group is enough to lift the limit for the whole group.
    return std::ranges::any_of(MasterManager::Instance()->mechDb->GetMechDatasFromGroup(group), &MechData::dieterm);
}

}  // namespace

// The deep copy lets CheckNorma rewrite the numbers without touching the level's own goals.
void StageManager::SubmitNorma(const NormaData& norma, int id) { checkedNormas[id] = {id, norma.DeepCopy()}; }

bool StageManager::IsCheckedNorma(int id) const {
    // An id of 0 or less asks about the current level.
    const auto entry = checkedNormas.find(id > 0 ? id : levelId);
    return entry != checkedNormas.end() && entry->second.checkDone;
}

const NormaData* StageManager::GetCheckedNorma(int id) {
    if (!IsCheckedNorma(id)) {
        const auto levels = LevelDesignManager::Instance();
        const NormaData* norma = levels->GetLevelNorma(id);
        if (!norma) return nullptr;
        // The deck must belong to this level before CreateFieldData runs, because map units are
        // taken from it. Asking about another level therefore switches the shared deck.
        if (const auto deck = DeckManager::Instance(); deck->lastInitedLevelId() != id) {
            deck->InitDeck(levels->GetLevelColorRateArray(id), id);
        }
        SubmitNorma(*norma, id);
        CheckNorma(checkedNormas.at(id), CreateFieldData(id));
    }
    const auto entry = checkedNormas.find(id);
    return entry == checkedNormas.end() ? nullptr : &entry->second.norma;
}

const std::vector<NormaVanish>& StageManager::GetCheckedNormaVanishes() const {
    return checkedNormas.at(levelId).norma.vanishs;
}

const std::vector<int>& StageManager::GetCheckedNormaStarScores() const {
    return checkedNormas.at(levelId).norma.starScores;
}

void StageManager::CheckNorma(CheckedNorma& chNorma, const FieldDataMap& fieldData) {
    NormaData& norma = chNorma.norma;
    for (NormaVanish& slot : norma.vanishs) {
        if (!slot.mech) continue;
        const int onMap = CountMechGroup2(*slot.mech, fieldData);
        // A goal of 0 means all that the map holds: with 12 on the map it becomes 12. A goal of 20
        // is cut to 12 unless the mechs are spawned, and a goal of 8 stays.
        if (slot.num == 0) {
            slot.num = onMap;
        } else if (slot.num > onMap && !IsSpawned(*slot.mech)) {
            Log::Warning("norma:{0}:要求{1}盤面{2}", *slot.mech, slot.num, onMap);
            slot.num = onMap;
        }
    }
    DeckManager::Instance()->AdaptNorma(norma);

    const auto levels = LevelDesignManager::Instance();
    // The gauge maximum is settled first, since the default star scores are derived from it.
    if (norma.gaugeMaxScore <= 0) norma.gaugeMaxScore = levels->GetDefaultGaugeMaxScore();
    if (norma.starScores.size() != Norma::StarScoreNum) {
        norma.starScores = levels->GetDefaultGaugeStarScores(norma.gaugeMaxScore);
    }
    chNorma.checkDone = true;
}

// Counts from the map data, so it works before any mech exists; CountMechGroup counts the live
// mechs on the board.
int StageManager::CountMechGroup2(const MechGroup& target, const FieldDataMap& fieldData) {
    int count = 0;
    for (const auto& [cell, fd] : fieldData) {
        for (const MechData* mech : fd.mechs) {
            if (mech && mech->group == target) count += Worth(mech->hp);
        }
    }
    return count;
}

int StageManager::CountMechGroup(const MechGroup& target) const {
    int count = 0;
    for (const auto& mech : MECHS) {
        if (mech && !mech->IsKilled() && mech->group() == target) count += Worth(mech->hp());
    }
    return count;
}

// A goal of spreading mechs asks for all that are on the board, so it can rise again.
void StageManager::RecountSpreadingGoals() {
    const auto& slots = GetCheckedNormaVanishes();
    for (int i = 0; i < int(slots.size()); ++i) {
        if (slots[i].mech && MasterManager::Instance()->mechDb->IsIncrease(*slots[i].mech)) {
            // The index of the goal in the checked list is also its index in the status.
            StatusManager::Instance()->SetNorma(i, CountMechGroup(*slots[i].mech), nullptr);
        }
    }
}

}  // namespace hx
