#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/localized_text.h"
#include "engine/draw/picture.h"
#include "engine/scene/template.h"
#include "framework/serializable_guid.h"

namespace hx {

struct ChapterGroupData;

// A range of a group's level numbers with a map screen of its own.
struct ChapterData {
    // The guid of its start level.
    SerializableGuid guid;
    bool disabled = false;
    LocalizedText chapterName;
    int chapterNumber = 0;
    Template chapterCanvasTemplate;
    Picture image;
    // The id of its start level.
    int startLevelMaster = 0;
    // Level numbers within the group, both included.
    int startLevel = 0;
    int endLevel = 0;

    // Where it stands, filled in by the lookups.
    int chaptersIndex = 0;
    ChapterGroupData* parent = nullptr;

    std::vector<int> GetLevelNumbers() const;
    // The enabled chapter right after or before this one's range, or null.
    ChapterData* GetNeighborChapter(bool next) const;

    void Fields(Archive& a);
};

// The chapters of one level group, in the order of the map.
struct ChapterGroupData {
    std::string levelGroupName;
    std::vector<ChapterData> chapters;

    // The first enabled chapter that holds a level number. Without one it is null, or with `force` a new chapter of
    // just that number, which looks like the first and is not part of the group.
    ChapterData* GetChapterData(int levelNumber, bool force);
    ChapterData& ChapterAt(size_t index);

    void Fields(Archive& a);

private:
    std::vector<std::shared_ptr<ChapterData>> standIns;
};

}  // namespace hx
