#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/player_data_manager.h"
#include "lab/stage_driver.h"
#include "support/log_watch.h"

namespace hx {

// The whole game, played through the controls of its screens.
class ScreenPlay : public lab::StageDriver {
public:
    explicit ScreenPlay(Options options) : StageDriver(std::move(options)) {}

    // Taps a control, and plays on until the game waits again.
    void Choose(std::string_view path) {
        Click(path);
        Settle();
    }
    bool CanReach(std::string_view path) const {
        return std::ranges::any_of(Controls(), [&](const Control& control) { return control.path.ends_with(path); });
    }

    static PlayerDataManager& player() { return *PlayerDataManager::Instance(); }

    LogWatch log;
};

}  // namespace hx
