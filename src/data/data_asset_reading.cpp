/*
 * Fills the tables from the JSON files, turns references by id or name into guids, and throws at
 * the first fault. The constructor loads the tables that stand alone, then runs its steps in a
 * fixed order. Texts come before levels, whose talks replace texts filed under the same ids.
 * Chapters take their guids from the levels, and achievements are checked against the guids of
 * both, so each step needs the ones before it.
 */
#include <map>

#include "data/data_asset_loader.h"
#include "engine/core/log.h"
#include "engine/json/json.h"
#include "framework/collections.h"

namespace hx {
namespace {

constexpr const char* generalFile = "data/general.json";
constexpr const char* chaptersFile = "data/chapters.json";
constexpr const char* achievementsFile = "data/achievements.json";

[[noreturn]] void Refuse(const std::filesystem::path& file, std::string_view complaint) {
    throw JsonError(Format("{0}: {1}", file.string(), complaint));
}

// A table whose records have an id and a guid, neither of them repeated.
template <class Master>
std::vector<Master> LoadTable(const char* file, int Master::* id) {
    auto table = Json::Load<std::vector<Master>>(file);
    for (const Master& master : table) {
        // A lookup gives one record per id, so of two records that share an id, one finds the
        // other instead of itself and is refused.
        if (FindBy(table, id, master.*id) != &master) Refuse(file, Format("the id {0} is repeated", master.*id));
        // Records without a guid are skipped, so several of them don't count as repeats.
        if (master.guid && FindBy(table, &Master::guid, master.guid) != &master) {
            Refuse(file, Format("the guid {0} is repeated", master.guid));
        }
    }
    return table;
}

// The record that a field of a file refers to.
template <class Table, class Key, class Value>
const auto& Referred(const Table& table, Key key, const Value& value, const char* file, std::string_view field) {
    // The key is a member pointer or a function of the record. The result refers into the table
    // itself, so it holds only until the table grows or goes away.
    const auto* found = FindBy(table, key, value);
    if (!found) Refuse(file, Format("{0}: there is no \"{1}\"", field, value));
    return *found;
}

// Serves as a lookup key, because a member pointer can't reach a string inside the nested group.
const std::string& GroupOf(const MechMaster& mech) { return mech.group.groupStr; }

}  // namespace

DataAssetLoader::DataAssetLoader()
    : mechMasters(LoadTable<MechMaster>("data/mechs.json", &MechMaster::mechId)),
      shapeMasters(LoadTable<ShapeMaster>("data/shapes.json", &ShapeMaster::shapeId)),
      unitMasters(LoadTable<UnitMaster>("data/units.json", &UnitMaster::unitId)),
      chapterGroupDatas(Json::Load<std::vector<ChapterGroupData>>(chaptersFile)),
      achievementMasters(LoadTable<AchievementMaster>(achievementsFile, &AchievementMaster::achievementId)),
      itemMasters(LoadTable<ItemMaster>("data/items.json", &ItemMaster::itemId)),
      generalSettings(Json::Load<GeneralSettings>(generalFile)),
      scoreData(Json::Load<ScoreData>("data/score.json")) {
    LoadTexts();
    LoadLevels();
    LinkChapters();
    LinkAchievements();
    CheckGeneralSettings();
    Log::Info("DataAssetLoader: {0} units, {1} levels", unitMasters.size(), levelMasters.size());
}

void DataAssetLoader::LoadTexts() {
    // Remembers the file each id came from, so that the complaint about a repeat can name both
    // files. Ids within one file are already unique as map keys.
    std::map<std::string, std::filesystem::path> fileOfText;
    for (const auto& file : Json::FilesIn("text")) {
        for (const auto& [id, text] : Json::Load<std::map<std::string, LocalizedText>>(file)) {
            if (const auto [known, isNew] = fileOfText.emplace(id, file); !isNew) {
                Refuse(file, Format("{0}: {1} has this text already", id, known->second.string()));
            }
            AddText(id, text);
        }
    }
}

void DataAssetLoader::AddText(const LocaleTextID& textId, const LocalizedText& text) {
    const std::string group = textId.tag();
    // Each text is filed once per language, so the first text of a new group makes two tables and
    // later ones are appended to them. The table is looked up anew in each pass because
    // emplace_back may move the others. For the same reason, a pointer to a table shouldn't be
    // kept across a call.
    for (const auto& [langTag, words] : {std::pair{"", &text.ja}, std::pair{"enus", &text.en}}) {
        LocaleText* table =
            FindIf(localeTexts, [&](const LocaleText& t) { return t.langTag == langTag && t.groupTag == group; });
        if (!table) table = &localeTexts.emplace_back(LocaleText{langTag, group, {}});
        table->texts.push_back({textId, *words});
    }
}

void DataAssetLoader::AddTalkTexts(LevelData& level) {
    // The dot at the end keeps levels apart: "talk.1." matches "talk.1.2.1" but not "talk.12.1.1".
    const std::string prefix = Format("talk.{0}.", level.levelId);
    for (LocaleText& table : localeTexts) {
        // The level's old lines go first, so a second call for the same level replaces its talks
        // instead of doubling them, and lines it no longer has disappear.
        std::erase_if(table.texts, [&](const LocaleTextText& text) { return text.textId.textId.starts_with(prefix); });
    }
    for (size_t talk = 0; talk < level.tutorialEvents.size(); ++talk) {
        auto& lines = level.tutorialEvents[talk].lines;
        for (size_t line = 0; line < lines.size(); ++line) {
            // A line without words of its own keeps the textId it came with.
            if (!lines[line].authoredText) continue;
            // Talks and lines count from 1, so the first line of the second talk in level 12 gets
            // "talk.12.2.1". Skipped lines count too, which leaves gaps in the numbers.
            lines[line].textId = Format("{0}{1}.{2}", prefix, talk + 1, line + 1);
            AddText(lines[line].textId, *lines[line].authoredText);
        }
    }
}

void DataAssetLoader::LoadLevels() {
    for (const auto& file : Json::FilesIn("levels")) {
        auto level = Json::Load<LevelMaster>(file);
        level.file = file;
        for (const LevelMaster& other : levelMasters) {
            // Sharing either the id or the guid is enough to refuse the level. If both are shared,
            // the complaint names the guid.
            if (other.levelId != level.levelId && other.guid != level.guid) continue;
            Refuse(file,
                   Format("{0}: {1} has the same", other.guid == level.guid ? "guid" : "levelId", other.file.string()));
        }
        // Has to come before the move, since it reads the level's talks and writes the new text
        // ids into them.
        AddTalkTexts(level);
        levelMasters.push_back(std::move(level));
    }
}

void DataAssetLoader::LinkChapters() {
    if (chapterGroupDatas.empty()) Refuse(chaptersFile, "expected at least one group");
    for (size_t g = 0; g < chapterGroupDatas.size(); ++g) {
        ChapterGroupData& group = chapterGroupDatas[g];
        for (size_t c = 0; c < group.chapters.size(); ++c) {
            ChapterData& chapter = group.ChapterAt(c);
            const std::string field = Format("[{0}].chapters[{1}].startLevelMaster", g, c);
            const auto& start =
                Referred(levelMasters, &LevelMaster::levelId, chapter.startLevelMaster, chaptersFile, field);
            // The lookup of a chapter by guid goes through the group name of its start level, so a
            // start level from another group would lead it to the wrong chapters.
            if (start.levelGroup != group.levelGroupName) {
                Refuse(chaptersFile, field + ": expected a level of this group");
            }
            // The file gives only the level's id. The guid set here is what chapter lookups and
            // the achievement check compare.
            chapter.guid = start.guid;
        }
    }
}

void DataAssetLoader::LinkAchievements() {
    for (size_t i = 0; i < achievementMasters.size(); ++i) {
        // A reference may come as a guid or as a name. A guid that is present wins: it only has to
        // exist in the table, and the name isn't compared with it. Otherwise the name is looked up
        // and the guid of its record is stored.
        const auto link = [&](SerializableGuid& guid, const auto& table, auto key, const auto& name,
                              const char* field) {
            const std::string place = Format("[{0}].{1}", i, field);
            if (guid) {
                Referred(table, [](const auto& master) { return master.guid; }, guid, achievementsFile, place);
            } else {
                guid = Referred(table, key, name, achievementsFile, place).guid;
            }
        };

        Require& require = achievementMasters[i].require;
        if (require.isMech()) {
            link(require.targetGuid, mechMasters, GroupOf, require.targetMech, "require.targetMech");
        } else if (require.IsMandatoryGuid()) {
            link(require.targetGuid, levelMasters, &LevelMaster::levelId, require.targetLevel, "require.targetLevel");
        }
        const auto startsThere = [&](const ChapterGroupData& group) {
            return FindBy(group.chapters, &ChapterData::guid, require.targetGuid) != nullptr;
        };
        // Compares the guid, so it has to follow the link step that may have filled it in.
        if (require.isChapter() && std::ranges::none_of(chapterGroupDatas, startsThere)) {
            Refuse(achievementsFile, Format("[{0}].require.targetLevel: expected the start level of a chapter", i));
        }

        Reward& reward = achievementMasters[i].reward;
        if (reward.isUnit()) {
            link(reward.targetGuid, unitMasters, &UnitMaster::className, reward.targetUnit, "reward.targetUnit");
        }
        if (reward.isItem()) {
            link(reward.targetGuid, itemMasters, &ItemMaster::className, reward.targetItem, "reward.targetItem");
        }
    }
}

void DataAssetLoader::CheckGeneralSettings() const {
    // The record found is not used. The call is there for its exception, so a name that no table
    // knows stops the load.
    for (const std::string& name : generalSettings.InitialUnits) {
        Referred(unitMasters, &UnitMaster::className, name, generalFile, "InitialUnits");
    }
    for (const std::string& name : generalSettings.InitialItems) {
        Referred(itemMasters, &ItemMaster::className, name, generalFile, "InitialItems");
    }
}

}  // namespace hx
