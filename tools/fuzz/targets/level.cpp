/*
 * Reads the input as a level and checks that its written form is stable: read and written once
 * more, it must give the same text.
 */
#include "data/level_data.h"
#include "engine/json/json.h"
#include "fuzz/target.h"

namespace hx::fuzz {

// The JSON of one level.
void Try(const std::string& input) {
    Game();
    std::string written;
    try {
        written = Json::Write(Json::Read<LevelData>(input));
    } catch (const JsonError&) {
        return;
    }
    Require(Json::Write(Json::Read<LevelData>(written)) == written, "a level changes when it is written and read");
    if (IsWorthPlaying(input)) PlayLevel(input);
}

}  // namespace hx::fuzz
