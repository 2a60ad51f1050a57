/*
 * Writes a snapshot of the running game into a JSON reply. DescribeGame boots the driver, then
 * reads the flow, the mode, the logged errors and the player's coins and stamina from the game's
 * singletons. Only while there is a stage does it go on to DescribeStage, which adds the level,
 * the goals and one entry a cell, with the mechs and the unit nested inside. The ordered JSON
 * keeps the keys in the order in which they are written here.
 */
#include "lab/game_state.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "board/block_ctrl.h"
#include "data/player_data_manager.h"
#include "data/unit_data.h"
#include "flow/front_canvas.h"
#include "flow/puzzle_main.h"
#include "lab/stage_driver.h"
#include "skills/skill.h"
#include "stage/stage_manager.h"
#include "stage/status_manager.h"

namespace hx::lab {
namespace {

using Value = nlohmann::ordered_json;

Value DescribeUnit(const UnitCtrl& unit) {
    return {{"class", unit.unitData->className},
            {"size", EnumName(unit.sml())},
            {"ignited", unit.IsIgnition()},
            {"hearts", unit.heart}};
}

// The hit points are those that are left; as in the table of mechs, 0 stands for endless ones.
Value DescribeCell(const BlockCtrl& block) {
    Value mechs = Value::array();
    for (const auto& mech : block.GetAttachMechs(MechType::None())) {
        // A mech with 3 hit points and 1.5 damage has 1.5 left and is given as 2. Rounding up
        // keeps a remainder such as 0.5 from reading as 0, and infinity must not reach the cast to
        // int, which is undefined for it.
        const float hp = mech->hp() - mech->damage;
        mechs.push_back({{"type", mech->type().ToString()}, {"hp", std::isfinite(hp) ? int(std::ceil(hp)) : 0}});
    }
    return {{"x", block.mx},
            {"y", block.my},
            {"color", EnumName(block.color)},
            {"mechs", mechs},
            {"unit", block.IsAttachUnit() ? DescribeUnit(*block.GetAttachUnit()) : nullptr}};
}

void DescribeStage(const StageManager& stage, const StatusManager& status, Value& reply) {
    reply["level"] = stage.levelId;
    reply["phase"] = EnumName(stage.phase());
    reply["moves"] = status.GetMoves();
    reply["steps"] = status.GetSteps();
    reply["score"] = status.numScore;
    // The Value around the name gives both arms one type, so that the nullptr turns into a JSON
    // null.
    reply["modeSkill"] = stage.IsActivatedModeSkill() ? Value(stage.activatedModeSkill->className) : nullptr;

    // This reference points into the reply, whose ordered object keeps its members in a vector. A
    // new key may move them, so the goals are filled in before "cells" is added.
    Value& goals = reply["goals"] = Value::array();
    for (int i = 0; status.normaNow && i < std::ssize(status.normaNow->vanishs); ++i) {
        const NormaVanish& goal = status.normaNow->vanishs[i];
        // The index is that of the full list, disabled goals included, since GetNorma counts the
        // same way. A goal overshot by 2 shows 0 left, not -2.
        if (goal.isEnable()) goals.push_back({{"target", goal.target}, {"left", std::max(status.GetNorma(i), 0)}});
    }

    auto blocks = stage.BLOCKS;
    // Sorting by address gives the cells an order that does not hang on how the stage keeps its
    // blocks.
    std::ranges::sort(blocks, {}, [](const auto& block) { return block->addr(); });
    Value& cells = reply["cells"] = Value::array();
    for (const auto& block : blocks) cells.push_back(DescribeCell(*block));
}

}  // namespace

void DescribeGame(StageDriver& driver, Value& reply) {
    driver.Boot();
    reply["state"] = EnumName(PuzzleMain::Instance()->State());
    reply["mode"] = EnumName(FrontCanvas::Instance()->mode());
    reply["errors"] = driver.errors().size();
    reply["coins"] = PlayerDataManager::Instance()->GetCoinNum();
    reply["stamina"] = PlayerDataManager::Instance()->GetStaminaNow();
    if (StageDriver::HasStage()) DescribeStage(*StageManager::Instance(), *StatusManager::Instance(), reply);
}

}  // namespace hx::lab
