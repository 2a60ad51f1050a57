#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/achievement.h"
#include "data/chapter_data.h"
#include "data/general_settings.h"
#include "data/item_master.h"
#include "data/level_data.h"
#include "data/locale_text.h"
#include "data/mech_data.h"
#include "data/score_data.h"
#include "data/shape_data.h"
#include "data/unit_master.h"

namespace hx {

// Every authored table of the game, read from the assets and checked once a run.
class DataAssetLoader {
public:
    // Reads the files on first use. A fault is thrown as a JsonError that names its file.
    static DataAssetLoader& Instance();
    DataAssetLoader();
    DataAssetLoader(const DataAssetLoader&) = delete;
    DataAssetLoader& operator=(const DataAssetLoader&) = delete;

    std::vector<MechMaster> mechMasters;
    std::vector<ShapeMaster> shapeMasters;
    std::vector<LocaleText> localeTexts;
    std::vector<UnitMaster> unitMasters;
    std::vector<ChapterGroupData> chapterGroupDatas;
    std::vector<LevelMaster> levelMasters;
    std::vector<AchievementMaster> achievementMasters;
    std::vector<ItemMaster> itemMasters;
    GeneralSettings generalSettings;
    ScoreData scoreData;

    static std::vector<MechMaster>& GetMechMasters() { return Instance().mechMasters; }
    static std::vector<ShapeMaster>& GetShapeMasters() { return Instance().shapeMasters; }
    static std::vector<LocaleText>& GetLocaleTexts() { return Instance().localeTexts; }
    static std::vector<UnitMaster>& GetUnitMasters() { return Instance().unitMasters; }
    static std::vector<ChapterGroupData>& GetChapterGroupDatas() { return Instance().chapterGroupDatas; }
    static std::vector<LevelMaster>& GetLevelMasters() { return Instance().levelMasters; }
    static std::vector<AchievementMaster>& GetAchievementMasters() { return Instance().achievementMasters; }
    static std::vector<ItemMaster>& GetItemMasters() { return Instance().itemMasters; }

    // These know the authored levels only, so one made in the editor has no group and no chapter.
    static std::optional<std::string> GetChapterGroupName(int levelId);
    static std::optional<std::string> GetChapterGroupName(const SerializableGuid& levelGuid);
    static ChapterGroupData* GetChapterGroupData(std::string_view groupName);
    static ChapterGroupData* GetChapterGroupData(int levelId);
    static ChapterGroupData* GetChapterGroupData(const SerializableGuid& levelGuid);
    // The chapter that starts with this level, disabled or not.
    static ChapterData* GetChapterData(const SerializableGuid& levelGuid);

    static const LocaleText* GetLocaleText(FileTagKind langTag, std::string_view groupTag);

    // Files a level's talks in the text tables, under ids of the form "talk.level.talk.line".
    void AddTalkTexts(LevelData& level);

private:
    void LoadTexts();
    void AddText(const LocaleTextID& textId, const LocalizedText& text);
    void LoadLevels();
    void LinkChapters();
    void LinkAchievements();
    void CheckGeneralSettings() const;
};

}  // namespace hx
