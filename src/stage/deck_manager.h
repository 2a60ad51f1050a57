#pragma once

#include <optional>
#include <vector>

#include "data/unit_data.h"
#include "engine/scene/component.h"

namespace hx {

struct NormaData;
struct NormaVanish;
struct UnitMaster;

// The units that a stage can summon: one character for each colour in play, in three sizes of rising cost. The
// player's equipped units take the first colours and a random draw the rest.
class DeckManager : public Component, public Registered<DeckManager> {
public:
    // Shuffled. During play it only grows.
    std::vector<UnitDataPtr> deck;

    // Makes the random draw, once for a load of the scene.
    void PrepareDeck();
    // At most one for each colour, in the order in which they take the colours.
    std::vector<const UnitMaster*> GetDeckUnitMasters();
    // `colorArray` holds the level's colour weights.
    void InitDeck(const std::vector<int>& colorArray, int levelId);
    int lastInitedLevelId() const { return deckLevelId; }

    int GetCostDiffMin() const { return costDiffMin; }
    // Of the red units; out of any group's reach when there are none.
    int GetLeaderCostDiffMax() const { return leaderCostDiffMax; }
    // Those of a colour that `cost` blocks pay for, the most expensive last.
    std::vector<UnitDataPtr> GetSummonUnits(Block::Color color, int cost, int uniUnitCost) const;
    // Those without extra cost, by colour.
    std::vector<UnitDataPtr> GetBaseUnits() const;
    // A colour's unit in any size; null when it has none.
    UnitDataPtr GetUnit(std::optional<Block::Color> color) const;
    UnitDataPtr GetUnitOfSize(Block::Color color, Block::SMLType sml) const;

    UnitDataPtr DrawUnit(int idx);
    UnitDataPtr PickUnit(int unitId);
    UnitDataPtr PickUnit(const UnitDataPtr& unit);
    void AddCard(UnitDataPtr unit) { deck.push_back(std::move(unit)); }

    // Drops the goals whose colour has no unit, and gives the others their icons.
    void AdaptNorma(NormaData& normaData) const;

private:
    void OnCreate() override { Register(); }

    void AddSizes(const UnitMaster& master, Block::Color color);
    void DropIfUnreachable(NormaVanish& goal) const;
    void FillIcon(NormaVanish& goal) const;

    std::vector<const UnitMaster*> shuffledUnitMasters;
    int costDiffMin = 0;
    int leaderCostDiffMax = 0;
    int deckLevelId = 0;
    bool prepared = false;
};

}  // namespace hx
