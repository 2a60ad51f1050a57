#pragma once

#include <string>
#include <string_view>

#include "lab/stage_driver.h"

namespace hx::fuzz {

// Each program of this folder defines it. An exception that leaves it is a finding.
void Try(const std::string& input);

// The game that all inputs share, started on first use.
lab::StageDriver& Game();
// Starts that game anew, with nothing stored.
void ResetGame();

// True for one input in many, which is then played as well as read: playing takes a thousand times as long.
bool IsWorthPlaying(std::string_view input);
// Starts the level in the JSON text, and touches its board a few times.
void PlayLevel(const std::string& json);

void Require(bool holds, const char* what);

}  // namespace hx::fuzz
