/*
 * Finds the chapter that holds a level and steps from a chapter to its neighbours. A chapter
 * reaches its group through `parent`, which is set when the group hands the chapter out, so
 * chapters should be obtained from GetChapterData before their neighbours are asked for.
 */
#include "data/chapter_data.h"

#include "engine/core/log.h"
#include "engine/json/archive.h"

namespace hx {

std::vector<int> ChapterData::GetLevelNumbers() const {
    std::vector<int> numbers;
    for (int number = startLevel; number <= endLevel; ++number) numbers.push_back(number);
    return numbers;
}

// A chapter of levels 11 to 20 asks for level 21 or level 10. The result is null when no enabled
// chapter holds that level.
ChapterData* ChapterData::GetNeighborChapter(bool next) const {
    return parent ? parent->GetChapterData(next ? endLevel + 1 : startLevel - 1, false) : nullptr;
}

void ChapterData::Fields(Archive& a) {
    a("disabled", disabled);
    a.Required("chapterName", chapterName);
    a("chapterNumber", chapterNumber);
    a.Required("chapterCanvasTemplate", chapterCanvasTemplate);
    a("image", image);
    a.Required("startLevelMaster", startLevelMaster);
    a.Required("startLevel", startLevel);
    a.Required("endLevel", endLevel);
    if (endLevel < startLevel) a.Fault("expected an endLevel that is not below the startLevel");
}

// Where ranges overlap, the first enabled chapter wins. With `force` the result is never null.
ChapterData* ChapterGroupData::GetChapterData(int levelNumber, bool force) {
    for (size_t i = 0; i < chapters.size(); ++i) {
        const ChapterData& chapter = chapters[i];
        if (!chapter.disabled && chapter.startLevel <= levelNumber && levelNumber <= chapter.endLevel) {
            return &ChapterAt(i);
        }
    }
    if (!force) return nullptr;

    Log::Warning("Chapter Data Error!!. Force Set Dummy Chapter");
    ChapterData& standIn = *standIns.emplace_back(std::make_shared<ChapterData>());
    standIn.startLevel = standIn.endLevel = levelNumber;
    standIn.chapterCanvasTemplate = chapters.at(0).chapterCanvasTemplate;
    standIn.parent = this;
    return &standIn;
}

ChapterData& ChapterGroupData::ChapterAt(size_t index) {
    ChapterData& chapter = chapters.at(index);
    // Both are set at every access because copying or moving a group would leave its chapters with
    // the old parent.
    chapter.chaptersIndex = int(index);
    chapter.parent = this;
    return chapter;
}

void ChapterGroupData::Fields(Archive& a) {
    a.Required("levelGroupName", levelGroupName);
    a.Required("chapters", chapters);
    if (chapters.empty()) a.Fault("expected at least one chapter");
}

}  // namespace hx
