/*
 * Collects the catalogue's levels into levelDb at start, numbers them within their groups and
 * looks them up by id, guid, number or chapter. Level order comes from a key built out of the
 * level name; numbering and the first, last and neighbour queries get it from GetLevelIds, which
 * sorts afresh on every call. The numbers are stored in the levels, so queries by number or
 * chapter rely on NumberingLevelNumber having run. Most other getters start from GetLevelData and
 * turn its null into an empty answer.
 */
#include "data/level_design_manager.h"

#include <map>
#include <stdexcept>
#include <tuple>

#include "data/data_asset_loader.h"
#include "data/game_env.h"
#include "data/master_manager.h"
#include "engine/core/text_order.h"
#include "framework/collections.h"
#include "framework/text_util.h"

namespace hx {
namespace {

using OrderKey = std::tuple<bool, std::string, std::string>;

// Builds the sort key: special names first, as false sorts before true, then the text, then the
// number. "stage12" gives {true, "stage", "0000000012"} before TextSortKey is applied. The padding
// puts "stage2" before "stage10", which plain text order would not.
OrderKey OrderKeyOf(const std::string& name) {
    constexpr const char* digits = "0123456789";
    constexpr int numberWidth = 10;
    const bool isOrdinary =
        name != LevelData::NameCustomStage && name != LevelData::NameNewStage && name != LevelData::NameSkillTestStage;
    // Without a digit this is an empty string, which the padding turns into ten zeros.
    std::string number = name.substr(std::min(name.find_first_of(digits), name.size()));
    number.insert(0, std::max(numberWidth - CountCharacters(number), 0), '0');
    return {isOrdinary, TextSortKey(name.substr(0, name.find_last_not_of(digits) + 1)), TextSortKey(number)};
}

}  // namespace

void LevelDesignManager::OnStart() {
    for (const auto& level : MasterManager::Instance()->leveldbArray) {
        // Checked before the push, so that a level does not find itself.
        if (GetLevelData(level->levelId)) throw std::runtime_error(Format("Level {0} exists twice", level->levelId));
        levelDb.push_back(level);
    }
    // Needs the complete list, because a level's number depends on the others in its group.
    NumberingLevelNumber();
    isInit = true;
}

LevelData* LevelDesignManager::GetLevelData(int id) const {
    const auto* found = FindBy(levelDb, &LevelData::levelId, id);
    return found ? found->get() : nullptr;
}

std::vector<int> LevelDesignManager::GetLevelIds(bool isGroupFilter, std::string_view groupName) const {
    // A multimap, because different names can share a key: "stage1" and "stage01" do. Such levels
    // keep their order in levelDb.
    std::multimap<OrderKey, int> ordered;
    for (const auto& level : levelDb) {
        if (!isGroupFilter || level->levelGroup == groupName) {
            ordered.emplace(OrderKeyOf(level->levelName), level->levelId);
        }
    }
    std::vector<int> ids;
    for (const auto& [key, id] : ordered) ids.push_back(id);
    return ids;
}

// Counts from 1 in each group, in level order. The numbers stay as they are until this runs again,
// so a level that is added, renamed or moved to another group needs a new call.
void LevelDesignManager::NumberingLevelNumber() {
    std::map<std::string, int> counts;
    for (int id : GetLevelIds(false, "")) {
        LevelData& level = *GetLevelData(id);
        level.SetLevelNumber(++counts[level.levelGroup]);
    }
}

int LevelDesignManager::GetFirstLevelId(bool isGroupFilter, std::string_view groupName) const {
    const auto ids = GetLevelIds(isGroupFilter, groupName);
    return ids.empty() ? 0 : ids.front();
}

int LevelDesignManager::GetLastLevelId(bool isGroupFilter, std::string_view groupName) const {
    const auto ids = GetLevelIds(isGroupFilter, groupName);
    return ids.empty() ? 0 : ids.back();
}

int LevelDesignManager::Neighbor(int levelId, bool sameGroupOnly, int step) const {
    const auto ids = GetLevelIds(sameGroupOnly, GetLevelGroup(levelId));
    const auto at = std::ranges::find(ids, levelId) - ids.begin();
    // An unknown level is found at the end of the list and fails the first test. In {7, 3, 9},
    // level 3 with step 1 gives 9, and level 9 gives -1.
    return at < std::ssize(ids) && at + step >= 0 && at + step < std::ssize(ids) ? ids[at + step] : -1;
}

// Wraps from the last level to the first. An unknown id has no neighbour either, so it also ends
// up at the first level of the list, or at 0 when that is empty.
int LevelDesignManager::GetNextLevelIdLoop(int levelId, bool sameGroupOnly) const {
    const int next = GetNextLevelId(levelId, sameGroupOnly);
    return next >= 0 ? next : GetFirstLevelId(sameGroupOnly, GetLevelGroup(levelId));
}

int LevelDesignManager::GetPrevLevelIdLoop(int levelId, bool sameGroupOnly) const {
    const int previous = GetPrevLevelId(levelId, sameGroupOnly);
    return previous >= 0 ? previous : GetLastLevelId(sameGroupOnly, GetLevelGroup(levelId));
}

int LevelDesignManager::GetLevelId(const SerializableGuid& guid) const {
    const auto* found = FindBy(levelDb, &LevelData::guid, guid);
    return found ? (*found)->levelId : 0;
}

int LevelDesignManager::GetLevelNumber2LevelIdInGroup(int levelNumber, std::string_view groupName) const {
    for (const auto& level : levelDb) {
        if (level->levelNumber == levelNumber && level->levelGroup == groupName) return level->levelId;
    }
    return 0;
}

std::vector<int> LevelDesignManager::GetLevelNumbersInGroup(std::string_view groupName) const {
    std::vector<int> numbers;
    for (const auto& level : levelDb) {
        if (level->levelGroup == groupName) numbers.push_back(level->levelNumber);
    }
    // levelDb is in the order of adding, not in level order.
    std::ranges::sort(numbers);
    return numbers;
}

std::vector<SerializableGuid> LevelDesignManager::GetLevelGuidsInChapterGroup(const ChapterGroupData& cgd,
                                                                              int index) const {
    const ChapterData& chapter = cgd.chapters.at(index);
    std::vector<SerializableGuid> guids;
    for (const auto& level : levelDb) {
        // Both ends belong to the chapter: 11 to 20 covers ten levels.
        const bool isInRange = chapter.startLevel <= level->levelNumber && level->levelNumber <= chapter.endLevel;
        if (isInRange && level->levelGroup == cgd.levelGroupName) guids.push_back(level->guid);
    }
    return guids;
}

ChapterData* LevelDesignManager::GetLevelChapterData(int levelId, ChapterGroupData* cgd, bool force) const {
    if (!cgd) cgd = DataAssetLoader::GetChapterGroupData(levelId);
    return cgd ? cgd->GetChapterData(GetLevelNumber(levelId), force) : nullptr;
}

Template LevelDesignManager::GetLevelChapterCanvas(int levelId) const {
    if (const ChapterData* chapter = GetLevelChapterData(levelId, nullptr, false)) {
        return chapter->chapterCanvasTemplate;
    }
    Log::Warning("GetLevelChapterCanvas:{0} not found. use default", levelId);
    // Needs at least one chapter group with one chapter in it.
    return DataAssetLoader::GetChapterGroupDatas().at(0).chapters.at(0).chapterCanvasTemplate;
}

NormaData* LevelDesignManager::GetLevelNorma(int id) const {
    LevelData* level = GetLevelData(id);
    return level ? &level->norma : nullptr;
}

// Checks both the level and the index, so the two getters below need only test for null. The
// pointer leads into the level's own list and does not outlast a change to it.
const NormaVanish* LevelDesignManager::Goal(int id, int idx) const {
    const NormaData* norma = GetLevelNorma(id);
    return norma && idx >= 0 && idx < std::ssize(norma->vanishs) ? &norma->vanishs[idx] : nullptr;
}

NormaTarget LevelDesignManager::GetLevelNormaVanishTarget(int id, int idx) const {
    const NormaVanish* goal = Goal(id, idx);
    return goal ? goal->normaTarget.value_or(NormaTarget::None) : NormaTarget::None;
}

int LevelDesignManager::GetLevelNormaVanishTargetNum(int id, int idx) const {
    const NormaVanish* goal = Goal(id, idx);
    return goal ? goal->num : 0;
}

int LevelDesignManager::GetLevelMoves(int id) const {
    const NormaData* norma = GetLevelNorma(id);
    return norma ? norma->steps : 0;
}

int LevelDesignManager::GetLevelGaugeMaxScore(int id) const {
    const NormaData* norma = GetLevelNorma(id);
    return norma ? norma->gaugeMaxScore : 0;
}

std::vector<int> LevelDesignManager::GetLevelGaugeStarScores(int id) const {
    const NormaData* norma = GetLevelNorma(id);
    if (!norma) return {};
    // The level's own scores count only as a full set; with any other number of them, all are
    // derived from the gauge maximum.
    if (norma->starScores.size() == Norma::StarScoreNum) return norma->starScores;
    return GetDefaultGaugeStarScores(norma->gaugeMaxScore);
}

std::vector<int> LevelDesignManager::GetDefaultGaugeStarScores(int gaugeMaxScore) {
    const auto env = GameEnv::Instance();
    // The product is taken in 64 bits, since 50000000 * 50 no longer fits a 32-bit int. The
    // division drops the fraction: 50 percent of 999 is 499.
    const auto share = [&](int percent) { return int(int64_t(gaugeMaxScore) * percent / 100); };
    return {share(env->numStarScore1), share(env->numStarScore2), share(env->numStarScore3)};
}

LevelMapData* LevelDesignManager::GetLevelMap(int id) const {
    LevelData* level = GetLevelData(id);
    return level ? &level->map : nullptr;
}

bool LevelDesignManager::IsLevelGroup(int id, std::string_view groupName) const {
    const LevelData* level = GetLevelData(id);
    return level && level->levelGroup == groupName;
}

std::vector<const GameEventData*> LevelDesignManager::GetLevelGameEventData(int id) const {
    std::vector<const GameEventData*> talks;
    if (const LevelData* level = GetLevelData(id)) {
        // These point into the level itself, so they are good only while its tutorialEvents stays
        // unchanged.
        for (const GameEventData& talk : level->tutorialEvents) talks.push_back(&talk);
    }
    return talks;
}

std::vector<int> LevelDesignManager::GetLevelColorRateArray(int id) const {
    const LevelData* level = GetLevelData(id);
    if (!level) return {};
    auto weights = level->colorRateArray();
    if (std::ranges::max(weights) > 0) return weights;

    // Remembers the last level warned of, so that repeated draws for one level log a single
    // warning. Two such levels asked in turn warn each time.
    if (std::exchange(levelWarnedOf, id) != id)
        Log::Warning("Level {0} has no colour; it plays with the default ones", id);
    return LevelData().colorRateArray();
}

Block::Color LevelDesignManager::GetBlockRandomColorByDesign(int levelId, Block::Color excludeColor) const {
    const auto weights = GetLevelColorRateArray(levelId);
    if (weights.empty()) throw std::out_of_range(Format("There is no level {0}", levelId));
    // With weights {1, 0, 2, 0, 0, 0} and index 2 excluded, only index 0 is left to draw. With {0,
    // 0, 3, 0, 0, 0} nothing would be left, so the full weights are used and index 2 comes up
    // after all.
    auto others = weights;
    if (size_t(excludeColor) < others.size()) others[size_t(excludeColor)] = 0;
    return Block::Color(RandomUtil::Gacha(std::ranges::max(others) > 0 ? others : weights));
}

}  // namespace hx
