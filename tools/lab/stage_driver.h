#pragma once

#include <span>

#include "data/block.h"
#include "lab/driver.h"

namespace hx {
class Object;
}

namespace hx::lab {

enum class RulePreset { TapAuto, Trace, TapTrace };

// A driver that knows the game: it sets up and starts stages, touches their cells, and can tell when the game waits.
class StageDriver : public Driver {
public:
    using Driver::Driver;

    // Runs the first frame, after which the services stand, unless it has run already.
    void Boot();

    // A rule switch or number of GameEnv, by its name.
    void Set(std::string_view name, std::string_view value);
    void Apply(RulePreset preset);
    // Exactly the units of these skill classes. In the order of their ids they take the level's colours from red on.
    void Equip(const std::vector<std::string>& classNames);
    // Unlocks the boosters, with so many of each in stock.
    void StockBoosters(int count);
    // Adds the level in the JSON text to the game's own, or replaces the one of its id. Returns that id.
    int AddLevel(const std::string& json);
    // Goes through the level's preview into its stage, and runs until that waits.
    void StartLevel(int levelId);

    // Runs until the game waits for the player; throws when it has not come to that after five minutes.
    void RunUntilWaiting();
    // The same, but a screen also gets the time to bring in its controls.
    void Settle();
    // Throws when the condition has not come true in time; `what` names it.
    void StepUntil(const std::function<bool()>& condition, std::string_view what);
    // A field is built in this load of the scene.
    static bool HasStage();
    // The board stands still, and a touch on it would start a move.
    static bool IsAwaitingMove();

    // None of these waits for what it sets off.
    Vec2 PointOf(Block::IVector2 cell) const;
    void TouchCell(Block::IVector2 cell) { Tap(PointOf(cell)); }
    // Comes down on the first cell, slides over the others and lifts on the last.
    void DragOver(std::span<const Block::IVector2> cells);
    // Presses the booster's button and, if it asks, the one that decides. The hammer and the wand then want a cell.
    void PickBooster(std::string_view className);
    // Taps the control on or below the object.
    void TapWhenReachable(const Object& holder);

private:
    std::optional<std::vector<int>> equipped;
};

}  // namespace hx::lab
