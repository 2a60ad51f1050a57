/*
 * Binds a level's members to their JSON names and finds the weight that belongs to a block colour.
 * Fields lists what is stored, and AfterRead gives a new guid to a level that has none.
 */
#include "data/level_data.h"

#include <array>
#include "engine/json/archive.h"

namespace hx {

int& LevelData::colorRate(Block::Color color) {
    // The order must follow Block::Color, whose value is the index here, and agree with
    // colorRateArray. A value beyond the six makes at() throw.
    constexpr std::array weights{&LevelData::Red,    &LevelData::Green,  &LevelData::Blue,
                                 &LevelData::Yellow, &LevelData::Purple, &LevelData::Orange};
    return this->*weights.at(size_t(color));
}

void LevelData::Fields(Archive& a) {
    a.Required("levelId", levelId);
    a("guid", guid);
    a("baseGuid", baseGuid);
    a("creator", creator);
    a("lastUpdateVer", lastUpdateVer);
    a.Required("levelName", levelName);
    a.Required("levelGroup", levelGroup);
    a("description", description);
    a("Red", Red);
    a("Green", Green);
    a("Blue", Blue);
    a("Yellow", Yellow);
    a("Purple", Purple);
    a("Orange", Orange);
    a.Required("norma", norma);
    a.Required("map", map);
    a("skipStageStart", skipStageStart);
    a("skipStageResult", skipStageResult);
    a("noFeverSkill", noFeverSkill);
    a("skipBonusPhase", skipBonusPhase);
    a("tutorialEvents", tutorialEvents);
    // Saves know a level by its guid, so a shipped one must not get a new one in every run.
    if (a.IsAuthored() && !guid) a.Fault("expected the field \"guid\"");
}

void LevelData::AfterRead() {
    // A guid that was read stays, so saves still find the level.
    if (!guid) guid = SerializableGuid::New();
}

}  // namespace hx
