/*
 * Keeps a record for each level and sums the records up by chapter. A record is made when it is
 * first asked for, so a lookup by guid also works for a level never played. Clearing and unlocking
 * change the level records alone. The chapter summaries and the totals follow when
 * UpdateChapterClearInfo counts them afresh, so it has to run after such changes.
 */
#include <algorithm>

#include "data/data_asset_loader.h"
#include "data/level_design_manager.h"
#include "data/player_data_manager.h"
#include "data/saturated_sum.h"

namespace hx {

ClearInfo* PlayerDataManager::GetClearInfo(const SerializableGuid& guid) {
    // An unknown guid gets a null entry here, and the reference lets the next line fill it. The
    // dictionary points into clearInfoList, whose elements must therefore stay in place as it
    // grows.
    ClearInfo*& info = clearInfoDic[guid];
    if (!info) info = &clearInfoList.emplace_back(ClearInfo{guid});
    return info;
}

ClearInfo* PlayerDataManager::GetClearInfoByLevelId(int levelId) {
    return GetClearInfo(LevelDesignManager::Instance()->GetLevelGuid(levelId));
}

void PlayerDataManager::SetClearInfo(const SerializableGuid& guid, bool clear, int star, int score, bool keepCNLCC) {
    ClearInfo& info = *GetClearInfo(guid);
    // This must come before info.clear is raised, since a count of 0 is what marks a first clear.
    UpdateContinuousNewLevelClearCount(clear && info.clear == 0, keepCNLCC);
    // Stars and score are raised even when the level was not cleared.
    info.starLevel = std::max(info.starLevel, star);
    info.highscore = std::max(info.highscore, score);
    if (!clear) return;
    info.clear = SaturatedSum(info.clear, 1);
    playerData.lastClearLevel = guid;
}

void PlayerDataManager::UpdateContinuousNewLevelClearCount(bool inc, bool keepCNLCC) {
    int& streak = playerData.continuousNewLevelClearCount;
    // A failure or a repeated clear ends the streak, unless keepCNLCC leaves it as it is.
    if (!keepCNLCC) streak = inc ? SaturatedSum(streak, 1) : 0;
}

void PlayerDataManager::UnlockLevel(const SerializableGuid& guid) {
    // The exchange returns the former flag, so unlocking a level again does not change
    // lastUnlockLevel.
    if (!std::exchange(GetClearInfo(guid)->selectable, true)) playerData.lastUnlockLevel = guid;
}

void PlayerDataManager::UpdateChapterClearInfo() {
    // CountChapter adds to these totals, so without the reset a second call would count everything
    // twice.
    starTotalCount = starTotalMax = star3TotalCount = clearLevelTotalCount = 0;
    for (const ChapterGroupData& group : DataAssetLoader::GetChapterGroupDatas()) {
        if (group.levelGroupName == LevelData::GroupTutorial) {
            // The tutorial's first chapter is open from the start, and its levels stay out of the
            // totals.
            GetChapterClearInfo(&group.chapters.at(0))->unlock = true;
            continue;
        }
        for (int i = 0; i < std::ssize(group.chapters); ++i) {
            ChapterClearInfo* summary =
                group.chapters[i].disabled ? nullptr : GetChapterClearInfo(group.chapters[i].guid);
            if (summary) CountChapter(*summary, LevelDesignManager::Instance()->GetLevelGuidsInChapterGroup(group, i));
        }
    }
}

void PlayerDataManager::CountChapter(ChapterClearInfo& summary, const std::vector<SerializableGuid>& levels) {
    const int levelCount = int(levels.size());
    // Everything but the guid starts over, including unlock, so one summary can be counted
    // repeatedly.
    summary = {.guid = summary.guid, .starCountMax = Norma::StarScoreNum * levelCount, .star3CountMax = levelCount};
    for (const SerializableGuid& level : levels) {
        const ClearInfo& info = *GetClearInfo(level);
        summary.starCount = SaturatedSum(summary.starCount, info.starLevel);
        summary.star3Count += info.starLevel >= Norma::StarScoreNum;
        // One selectable level is enough to open the chapter.
        summary.unlock |= info.selectable;
        clearLevelTotalCount += info.clear > 0;
    }
    summary.star3Completed = summary.star3Count >= levelCount;
    starTotalCount = SaturatedSum(starTotalCount, summary.starCount);
    starTotalMax += summary.starCountMax;
    star3TotalCount += summary.star3Count;
}

ChapterClearInfo* PlayerDataManager::GetChapterClearInfo(const ChapterData* cd) {
    // An existing summary is kept, as try_emplace inserts only when the guid is new.
    return cd ? &chapterClearInfoDic.try_emplace(cd->guid, ChapterClearInfo{cd->guid}).first->second : nullptr;
}

ChapterClearInfo* PlayerDataManager::GetChapterClearInfo(const SerializableGuid& guid) {
    return GetChapterClearInfo(DataAssetLoader::GetChapterData(guid));
}

}  // namespace hx
