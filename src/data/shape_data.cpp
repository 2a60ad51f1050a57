/*
 * Turns authored shapes into rotated ones and matches them against cells. The ShapeData
 * constructor settles the directions from their texts, turns them, and has GetRecipes flatten the
 * effect's strokes into single steps. IsMatchMember walks the chain of directions over the given
 * members. When that succeeds, AdaptEffects walks the recipes from the same start and collects the
 * cells that are struck.
 */
#include "data/shape_data.h"

#include <algorithm>
#include <stdexcept>

#include "engine/json/archive.h"

namespace hx {
namespace {

using Block::Dir6;

// Directions are stored as keypad digits and as names. Texts that are there already stay as they were authored.
void FillTexts(const std::vector<Dir6>& dirs, std::vector<std::string>& names, std::string& digits) {
    if (digits.empty()) digits = Block::Dir6sToTenKeyString(dirs);
    if (!names.empty()) return;
    for (Dir6 dir : dirs) names.emplace_back(EnumName(dir));
}

// The digits win over the names, and the names over the directions already there. If both texts
// are empty, the directions stay as they are.
void ReadTexts(std::vector<Dir6>& dirs, const std::vector<std::string>& names, const std::string& digits) {
    if (!digits.empty()) {
        dirs = Block::TenKeyStringToDir6s(digits);
    } else if (!names.empty()) {
        dirs.clear();
        for (const std::string& name : names) {
            const auto dir = ParseEnum<Dir6>(name);
            if (!dir) throw std::invalid_argument("expected a direction, not \"" + name + "\"");
            dirs.push_back(*dir);
        }
    }
}

void Turn(std::vector<Dir6>& dirs, int dial60) {
    for (Dir6& dir : dirs) dir = Block::RotDir(dir, dial60);
}

// Each ring steps outward and walks six sides. Its last step comes back to a cell that is hit already.
void AppendRings(std::vector<ShapeEffectRecipe>& recipes, Dir6 heading, int rings) {
    for (int ring = 0; ring < rings; ++ring) {
        recipes.push_back({heading, true});
        heading = Block::RotDir(heading, 2);
        for (int side = 0; side < int(Dir6::Dir6_Num); ++side) {
            recipes.insert(recipes.end(), rings, {Block::RotDir(heading, side), true});
        }
        recipes.back().active = false;
    }
}

}  // namespace

std::vector<ShapeEffectRecipe> ShapeParts::GetRecipes(std::span<const ShapeParts> datas) {
    std::vector<ShapeEffectRecipe> recipes;
    Dir6 heading = Dir6::None;
    for (const ShapeParts& part : datas) {
        // These steps merely move the walker. The last one is made a hit below, and its direction
        // is kept for the rings or the repeats.
        for (Dir6 move : part.moves) recipes.push_back({move});
        if (!part.moves.empty()) {
            recipes.back().active = true;
            heading = part.moves.back();
        }
        // Rings take precedence over repeats. Without an earlier direction they start upward,
        // whereas repeats are left out.
        if (part.around > 0) {
            AppendRings(recipes, Block::IsValidDir(heading) ? heading : Dir6::Up, part.around);
        } else if (part.repeat > 0 && Block::IsValidDir(heading)) {
            // The last move has already hit one cell, so one less is added: a single move up with
            // repeat 3 gives three hits in a row.
            recipes.insert(recipes.end(), part.repeat - 1, {heading, true});
        }
        if (part.cont) continue;
        // A part may add no steps at all, and back() must not be called on an empty list.
        if (!recipes.empty()) recipes.back().term = true;
        // The next part starts anew, so it must not inherit this direction.
        heading = Dir6::None;
    }
    return recipes;
}

void ShapeParts::Fields(Archive& a) {
    a("moves", moves);
    a("moveStrs", moveStrs);
    a("moveStr", moveStr);
    a("repeat", repeat);
    a("around", around);
    a("cont", cont);
}

void ShapeParts::BeforeWrite() { FillTexts(moves, moveStrs, moveStr); }

void ShapeParts::AfterRead() { ReadTexts(moves, moveStrs, moveStr); }

void ShapeMaster::Fields(Archive& a) {
    a.Required("shapeId", shapeId);
    a.Required("guid", guid);
    a("disabled", disabled);
    a("lxOnly", lxOnly);
    a("upgradeOnly", upgradeOnly);
    a("divideOnly", divideOnly);
    a("directOnly", directOnly);
    a("shapeName", shapeName);
    a("type", type);
    a.Mirror("typeStr", type);
    a("divideTypeF", divideTypeF);
    a.Mirror("divideTypeStrF", divideTypeF);
    a("divideTypeT", divideTypeT);
    a.Mirror("divideTypeStrT", divideTypeT);
    a.Required("length", length);
    a("dirs", dirs);
    a("dirStrs", dirStrs);
    a("dirStr", dirStr);
    a("dial60", dial60);
    a("effects", effects);
    a("animeState", animeState);
    a("animeBaseIndex", animeBaseIndex);
    a("animeDial60", animeDial60);
    a("picture", picture);
    a("animePeriodTime", animePeriodTime);
    a("animeDestroyDelayTime", animeDestroyDelayTime);
    a("animeDestroyStepTime", animeDestroyStepTime);
}

void ShapeMaster::BeforeWrite() { FillTexts(dirs, dirStrs, dirStr); }

void ShapeMaster::AfterRead() { ReadTexts(dirs, dirStrs, dirStr); }

ShapeData::ShapeData(const ShapeMaster& master, int rotation) : ShapeMaster(master) {
    // The rotation replaces the authored dial60 in this copy.
    dial60 = rotation;
    // Missing texts are filled from the directions, then the directions are read back from the
    // texts, so authored digits win. Turning has to come last: the texts keep the unturned
    // directions, and reading them again would undo it.
    BeforeWrite();
    AfterRead();
    Turn(dirs, dial60);
    for (ShapeParts& part : effects) {
        part.BeforeWrite();
        part.AfterRead();
        Turn(part.moves, dial60);
    }
    // The effects must be turned by now, because the recipes copy their directions.
    recipes = ShapeParts::GetRecipes(effects);
}

bool ShapeData::IsMatchMember(std::span<const Block::IVector2> members, int memberIndex, Cells& memberSet,
                              Cells& effectList) const {
    // The index is not checked here, so it must lie within members.
    const Block::IVector2 start = members[memberIndex];
    memberSet = {start};
    effectList.clear();
    Block::IVector2 at = start;
    for (Dir6 dir : dirs) {
        const auto next = Block::GetNeighborAddr(dir, at);
        // The chain breaks at a missing neighbour or at a cell that is not a member. memberSet
        // then holds the cells walked so far, and effectList is empty.
        if (!next || std::ranges::find(members, *next) == members.end()) return false;
        at = *next;
        // A chain may cross its own path, so a cell met again is not added twice.
        if (std::ranges::find(memberSet, at) == memberSet.end()) memberSet.push_back(at);
    }
    effectList = AdaptEffects(start, memberSet);
    return true;
}

ShapeData::Cells ShapeData::AdaptEffects(Block::IVector2 addr, const Cells& memberSet) const {
    Cells cells = memberSet;
    Block::IVector2 walker = addr;
    for (const ShapeEffectRecipe& recipe : recipes) {
        // Where there is no neighbour the walker stays put, and an active step then lists the same
        // cell again.
        walker = Block::GetNeighborAddr(recipe.dir, walker).value_or(walker);
        if (recipe.active) cells.push_back(walker);
        // This comes after the hit, so the last step of a stroke still counts before the walker
        // goes back.
        if (recipe.term) walker = addr;
    }
    // Cells are removed after the walk, so that leaving one out does not shift the steps that
    // follow.
    std::erase_if(cells, [](Block::IVector2 cell) { return !Block::IsValidAddr(cell); });
    return cells;
}

}  // namespace hx
