#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/chapter_data.h"
#include "data/player_data_manager.h"
#include "engine/scene/node.h"
#include "lab/stage_driver.h"
#include "support/log_watch.h"

namespace hx {

// The whole game on the chapter map, for a player who has finished the tutorial and is about to begin chapter 1.
class MapPlay : public lab::StageDriver {
public:
    // `prepare` changes the save before the map is shown.
    explicit MapPlay(const std::function<void()>& prepare = {}, Options options = {});

    // Taps a control and waits for what it opens or closes.
    void Touch(std::string_view path);
    bool CanTouch(std::string_view path) const;
    // The one object in view whose path ends so.
    Node Shown(std::string_view path) const;
    std::string TextOf(std::string_view path) const;
    // Starts the game again on the stored save.
    void Relaunch();

    static PlayerDataManager& player() { return *PlayerDataManager::Instance(); }
    // Of the group that follows the tutorial.
    static ChapterData& Chapter(int index);
    static int StageId(int number);
    // Clears the first stages, and opens the one after them.
    static void ClearStages(int count, int stars = 3);

    LogWatch log;

private:
    void GoToMap();
};

}  // namespace hx
