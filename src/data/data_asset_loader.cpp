/*
 * Finds records of the loaded tables by id, guid, name or tag. A level's id or guid leads first to
 * the name of its group and then to the group itself. A miss at either step is passed on as an
 * empty or null result, so callers need to check only the final one.
 */
#include "data/data_asset_loader.h"

#include "engine/core/local.h"
#include "engine/core/log.h"
#include "framework/collections.h"
#include "framework/file_tag.h"

namespace hx {
namespace {

std::optional<std::string> GroupOf(const LevelMaster* level) {
    return level ? std::optional(level->levelGroup) : std::nullopt;
}

ChapterGroupData* GroupNamed(const std::optional<std::string>& name) {
    return name ? DataAssetLoader::GetChapterGroupData(*name) : nullptr;
}

}  // namespace

DataAssetLoader& DataAssetLoader::Instance() { return Local<DataAssetLoader>(); }

std::optional<std::string> DataAssetLoader::GetChapterGroupName(int levelId) {
    return GroupOf(FindBy(GetLevelMasters(), &LevelMaster::levelId, levelId));
}

std::optional<std::string> DataAssetLoader::GetChapterGroupName(const SerializableGuid& levelGuid) {
    return GroupOf(FindBy(GetLevelMasters(), &LevelMaster::guid, levelGuid));
}

ChapterGroupData* DataAssetLoader::GetChapterGroupData(std::string_view groupName) {
    return FindBy(GetChapterGroupDatas(), &ChapterGroupData::levelGroupName, groupName);
}

ChapterGroupData* DataAssetLoader::GetChapterGroupData(int levelId) { return GroupNamed(GetChapterGroupName(levelId)); }

ChapterGroupData* DataAssetLoader::GetChapterGroupData(const SerializableGuid& levelGuid) {
    return GroupNamed(GetChapterGroupName(levelGuid));
}

ChapterData* DataAssetLoader::GetChapterData(const SerializableGuid& levelGuid) {
    ChapterGroupData* group = GetChapterGroupData(levelGuid);
    // The group is found from any of its levels, but a chapter only from its start level, whose
    // guid it carries.
    const ChapterData* chapter = group ? FindBy(group->chapters, &ChapterData::guid, levelGuid) : nullptr;
    // The distance from the start of the vector is the index, so the third chapter gives 2.
    return chapter ? &group->ChapterAt(chapter - group->chapters.data()) : nullptr;
}

const LocaleText* DataAssetLoader::GetLocaleText(FileTagKind langTag, std::string_view groupTag) {
    for (const LocaleText& table : GetLocaleTexts()) {
        if (table.groupTag == groupTag && table.langFileTagKind() == langTag) return &table;
    }
    // Reached only without a match. It logs the tags of every table beside the wanted group, and
    // then the caller gets null.
    for (const LocaleText& table : GetLocaleTexts()) {
        Log::Info("error {0}:{1}, {2}:{3} ", table.langTag, table.langFileTagKind(), table.groupTag, groupTag);
    }
    return nullptr;
}

}  // namespace hx
