/*
 * Builds the stage's deck and answers queries on it. PrepareDeck shuffles the unit masters once,
 * GetDeckUnitMasters turns that fixed order and the equipped units into a ranking, and InitDeck
 * hands the ranking out to the colours with a positive weight. The cost limits are worked out
 * there and are not refreshed when cards are added or drawn. AdaptNorma looks units up in the
 * deck, so InitDeck has to come first.
 */
#include "stage/deck_manager.h"

#include <stdexcept>

#include "board/mech_db.h"
#include "data/game_env.h"
#include "data/master_manager.h"
#include "data/norma_data.h"
#include "data/player_data_manager.h"
#include "framework/collections.h"
#include "framework/debug.h"

namespace hx {

void DeckManager::PrepareDeck() {
    // Later calls keep the first shuffle, so the ranking stays the same while the equipment is
    // unchanged.
    if (std::exchange(prepared, true)) return;
    shuffledUnitMasters = MasterManager::Instance()->GetUnitMasters(true);
    RandomUtil::Shuffle(shuffledUnitMasters);
}

std::vector<const UnitMaster*> DeckManager::GetDeckUnitMasters() {
    PrepareDeck();
    const auto equipped = PlayerDataManager::Instance()->GetEquipUnitGuids();
    auto masters = Where(shuffledUnitMasters, [&](const UnitMaster* unit) { return Contains(equipped, unit->guid); });
    // Sorting by unitId takes the shuffle out of the equipped units' ranking; the rest keep their
    // shuffled order. excludeRandom bars a unit from the draw, not from being equipped.
    std::ranges::sort(masters, {}, &UnitMaster::unitId);
    for (const UnitMaster* unit : shuffledUnitMasters) {
        if (!unit->excludeRandom && !Contains(equipped, unit->guid)) masters.push_back(unit);
    }
    if (masters.size() > Block::colorNum) masters.resize(Block::colorNum);
    return masters;
}

void DeckManager::InitDeck(const std::vector<int>& colorArray, int levelId) {
    const auto masters = GetDeckUnitMasters();
    const auto colorCount = std::ranges::count_if(colorArray, [](int weight) { return weight > 0; });
    // Checked before the deck is cleared: a failure leaves the old deck in place, and the iterator
    // below cannot run past the last master.
    if (colorCount > std::ssize(masters)) {
        throw std::runtime_error(
            Format("Level {0} has {1} colours, but only {2} units can play", levelId, colorCount, masters.size()));
    }

    deck.clear();
    auto master = masters.begin();
    for (size_t color = 0; color < colorArray.size(); ++color) {
        // A colour without weight uses up no master: weights 4, 0, 6 give the first master to
        // colour 0 and the second to colour 2.
        if (colorArray[color] > 0) AddSizes(**master++, Block::Color(color));
    }
    RandomUtil::Shuffle(deck);

    const auto reds = Where(deck, [](const UnitDataPtr& unit) { return unit->color == Block::Color::Red; });
    costDiffMin = deck.empty() ? 0 : FindMin(deck, &UnitData::costDiff)->costDiff;
    leaderCostDiffMax = reds.empty() ? Block::fieldW * Block::fieldH + 1 : FindMax(reds, &UnitData::costDiff)->costDiff;
    deckLevelId = levelId;
}

void DeckManager::AddSizes(const UnitMaster& master, Block::Color color) {
    for (Block::SMLType sml : EnumValues<Block::SMLType>()) {
        auto unit = std::make_shared<UnitData>(master);
        unit->sml = sml;
        // With a step of 3, the size of value 2 costs 6 more than the master's own costDiff.
        unit->costDiff += int(sml) * GameEnv::Instance()->numUnitCostStep;
        unit->color = color;
        AddCard(std::move(unit));
    }
}

std::vector<UnitDataPtr> DeckManager::GetSummonUnits(Block::Color color, int cost, int uniUnitCost) const {
    auto units = Where(deck, [&](const UnitDataPtr& unit) {
        // A costDiff of 2 and a uniUnitCost of 3 need 5 blocks. Even a sum of zero or less needs
        // one.
        return unit->color == color && cost >= std::max(1, unit->costDiff + uniUnitCost);
    });
    std::ranges::stable_sort(units, {}, &UnitData::costDiff);
    return units;
}

std::vector<UnitDataPtr> DeckManager::GetBaseUnits() const {
    auto units = Where(deck, [](const UnitDataPtr& unit) { return unit->costDiff == 0; });
    std::ranges::stable_sort(units, {}, &UnitData::color);
    return units;
}

UnitDataPtr DeckManager::GetUnit(std::optional<Block::Color> color) const {
    // Takes the last match in the shuffled deck, so callers cannot count on a size. An empty
    // colour matches nothing and gives null.
    const auto* found = FindLast(deck, [&](const UnitDataPtr& unit) { return unit->color == color; });
    return found ? *found : nullptr;
}

UnitDataPtr DeckManager::GetUnitOfSize(Block::Color color, Block::SMLType sml) const {
    const auto* found = FindIf(deck, [&](const UnitDataPtr& unit) { return unit->color == color && unit->sml == sml; });
    return found ? *found : nullptr;
}

UnitDataPtr DeckManager::DrawUnit(int idx) {
    if (idx < 0 || idx >= std::ssize(deck)) return nullptr;
    UnitDataPtr unit = deck[idx];
    deck.erase(deck.begin() + idx);
    return unit;
}

UnitDataPtr DeckManager::PickUnit(int unitId) {
    // A failed search gives the deck's size as the index, which DrawUnit turns into null.
    return DrawUnit(int(std::ranges::find(deck, unitId, &UnitData::unitId) - deck.begin()));
}

UnitDataPtr DeckManager::PickUnit(const UnitDataPtr& unit) {
    return DrawUnit(int(std::ranges::find(deck, unit) - deck.begin()));
}

void DeckManager::AdaptNorma(NormaData& normaData) const {
    for (NormaVanish& goal : normaData.vanishs) {
        // FillIcon dereferences the unit that it looks up, so goals whose colour has none have to
        // be dropped first.
        DropIfUnreachable(goal);
        FillIcon(goal);
    }
}

void DeckManager::DropIfUnreachable(NormaVanish& goal) const {
    const auto color = goal.block ? goal.block : goal.unit;
    if (!color || color == Block::Color::Colorless || GetUnit(color)) return;
    Qento::Debug::Log(goal.block ? "block norma color:{0} not found" : "unit norma color:{0} not found", *color);
    goal.SetTarget("", NormaTarget::None);
}

void DeckManager::FillIcon(NormaVanish& goal) const {
    const auto master = MasterManager::Instance();
    if (goal.mech) {
        const auto mechs = master->mechDb->GetMechDatasFromGroup(*goal.mech);
        if (!mechs.empty() && !mechs.front()->pictures.empty()) goal.picture = mechs.front()->pictures.front();
    }
    if (goal.unit) goal.picture = goal.unit == Block::Color::Colorless ? "mech_unitlife" : GetUnit(goal.unit)->picture;
    if (goal.block) goal.picture = GetUnit(goal.block)->blockPicture;
    if (goal.shape) goal.picture = master->GetShapePicture(*goal.shape);
    if (goal.item) goal.sprite = master->GetItemMaster(*goal.item)->sprite;
}

}  // namespace hx
