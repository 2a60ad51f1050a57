#pragma once

#include "data/chapter_data.h"
#include "engine/scene/node.h"
#include "play/screen_play.h"

namespace hx {

// The whole game on the chapter map, for a player who has finished the tutorial and is about to begin chapter 1.
class MapPlay : public ScreenPlay {
public:
    // `prepare` changes the save before the map is shown.
    explicit MapPlay(const std::function<void()>& prepare = {}, Options options = {});

    // The one object in view whose path ends so.
    Node Shown(std::string_view path) const;
    std::string TextOf(std::string_view path) const;
    // Starts the game again on the stored save.
    void Relaunch();

    // Of the group that follows the tutorial.
    static ChapterData& Chapter(int index);
    static int StageId(int number);
    // Clears the first stages, and opens the one after them.
    static void ClearStages(int count, int stars = 3);

private:
    void GoToMap();
};

}  // namespace hx
