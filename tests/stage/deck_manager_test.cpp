/*
 * Checks how units are dealt to the colours in play, which units may fill them, and how goals get
 * pictures from the deck. Each test calls Start before it touches the deck; changes to the
 * catalogue come before Start, and goals are adapted only after InitDeck.
 */
#include "stage/deck_manager.h"

#include <gmock/gmock.h>

#include "support/data_test.h"

namespace hx {
namespace {

using enum Block::Color;
using testing::ElementsAre;

using DeckTest = DataTest;

DeckManager& Deck() { return *DeckManager::Instance(); }

TEST_F(DeckTest, EquippedUnitsTakeTheColoursInPlayByTheirIds) {
    Start();
    // A zero entry keeps a colour out of play. The entries do not rank the units: Green has 2 and
    // gets unit 1, Yellow has 1 and gets unit 2.
    Deck().InitDeck({0, 2, 0, 1, 0, 0}, 11);
    EXPECT_EQ(Deck().deck.size(), 6U);
    EXPECT_EQ(Deck().GetUnit(Green)->unitId, 1);
    EXPECT_EQ(Deck().GetUnit(Yellow)->unitId, 2);
    EXPECT_FALSE(Deck().GetUnit(Red));

    const auto sizesFor = [](int blocks) {
        std::string sizes;
        for (const auto& unit : Deck().GetSummonUnits(Green, blocks, 3)) sizes += EnumName(unit->sml);
        return sizes;
    };
    EXPECT_THAT((std::vector{sizesFor(2), sizesFor(5), sizesFor(6), sizesFor(9)}), ElementsAre("", "S", "SM", "SML"));
}

TEST_F(DeckTest, OnlyEligibleUnitsFillTheFreeColours) {
    catalogue.unitMasters[4].comingSoon = true;
    catalogue.unitMasters[0].excludeRandom = catalogue.unitMasters[5].excludeRandom = true;
    catalogue.unitMasters[6].excludeRandom = true;
    Start();
    Deck().InitDeck({1, 1, 1, 1, 1, 0}, 11);
    std::vector<int> ids;
    for (const auto& unit : Deck().GetBaseUnits()) ids.push_back(unit->unitId);
    EXPECT_THAT(ids, ElementsAre(1, 2, 3, 4, 8));
    // Five units are eligible here, so a sixth colour cannot be filled and InitDeck throws.
    EXPECT_THROW(Deck().InitDeck({1, 1, 1, 1, 1, 1}, 11), std::runtime_error);
}

TEST_F(DeckTest, GoalsGetTheirIconsOrAreDropped) {
    Start();
    Deck().InitDeck({1, 1, 0, 0, 0, 0}, 11);
    NormaData norma{.vanishs = {}};
    // One goal per target in enum order lets goal() find it by its value. Dropped goals therefore
    // stay in the list, only disabled.
    for (NormaTarget target : EnumValues<NormaTarget>())
        norma.vanishs.emplace_back(NormaVanish{1}).SetTarget("", target);
    Deck().AdaptNorma(norma);

    const auto goal = [&](NormaTarget target) { return norma.vanishs[size_t(target)]; };
    EXPECT_EQ(goal(NormaTarget::Block_Green).picture, "Block2");
    EXPECT_EQ(goal(NormaTarget::Unit_Red).picture, "Unit1");
    EXPECT_EQ(goal(NormaTarget::Unit_Colorless).picture, "mech_unitlife");
    EXPECT_FALSE(goal(NormaTarget::Block_Blue).isEnable() || goal(NormaTarget::Unit_Yellow).isEnable());
    for (const NormaVanish& kept : norma.vanishs) {
        EXPECT_EQ(kept.isEnable(), !kept.picture.empty() || kept.sprite) << kept.target;
    }
}

}  // namespace
}  // namespace hx
