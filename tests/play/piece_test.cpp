/*
 * Checks single blocks, units and mechs: how they look, take hits, move and hold on to each other.
 * Many tests call the pieces directly and advance a few frames with Step, so that states in the
 * middle of a move or a hit can be seen, where a tap would play on to the end. An order to move
 * changes a piece's address at once, but its picture follows after the flush. Blocks carry their
 * units and mechs, so a hit or move on a block is also checked on what it holds.
 */
#include "board/bg_ctrl.h"
#include "board/mech_db.h"
#include "data/master_manager.h"
#include "engine/draw/draw_order.h"
#include "engine/scene/scene.h"
#include "play/play.h"

namespace hx {
namespace {

using Block::InterType;
using testing::ElementsAre;
using testing::IsEmpty;

// One row is enough for most tests. The goal of 99 reds stays out of reach and also serves as a
// counter: 98 left means that one red block was counted.
Play::Level LevelOf(std::vector<std::string> rows) { return {.rows = std::move(rows), .goals = {{"Block_Red", 99}}}; }

// The deck deals the colours out anew for each stage, so a character's own colour must show nowhere.
TEST(Piece, ATileShowsTheHueOfItsColourAndTheEmblemOfTheCharacterWhoHasIt) {
    // The colours follow the order of the characters, so the first has red and the second green.
    Play play(LevelOf({"rrG"}), [](Play& p) { p.Equip({"Momotaro", "Mermaid"}); });
    const auto sprite = [&](const Object& piece, const char* part) {
        return piece.Find(part)->Get<SpriteRenderer>()->sprite.name();
    };
    const Object& red = play.BlockAt({0, 0}).object();
    EXPECT_EQ(sprite(red, "Base"), "tile_red");
    EXPECT_EQ(sprite(red, "Base/Emblem"), "emblem_momotaro");
    const Object& green = play.BlockAt({2, 0}).object();
    EXPECT_EQ(sprite(green, "Base"), "tile_green");
    EXPECT_EQ(sprite(green, "Base/Emblem"), "emblem_mermaid");
    const Object& unit = play.UnitAt({2, 0}).object();
    EXPECT_EQ(sprite(unit, "Body/Backing"), "unit_backing_green");
    EXPECT_EQ(sprite(unit, "Body/Picture"), "unit_mermaid");
}

// Bodies overlap as the units stand, the lower in front; but the player plans skills by the hearts, which no neighbour
// may cover. The pair is seen from an even column, with each of its six neighbours.
TEST(Piece, AUnitsHeartsShowOverItsNeighbourWhileTheUnitInFrontCoversTheBodyBehind) {
    constexpr Play::Cell centre{2, 1};
    for (const Block::Dir6 dir : Block::allDirs) {
        const Play::Cell next = *Block::GetNeighborAddr(dir, centre);
        SCOPED_TRACE(next.ToString());
        std::vector<std::string> rows(3, "....");
        // Rows are listed from the top, so y = 1 is rows[1] and y = 0 is rows[2]. Three rows hold
        // all the neighbours of a centre at y = 1.
        rows[2 - centre.y][centre.x] = 'G';
        rows[2 - next.y][next.x] = 'R';
        Play play(LevelOf(rows));
        // A later place in this list is drawn over an earlier one, so comparing places tells which
        // part covers which.
        const std::vector<Shown> drawn = InDrawOrder(Scene::Current());
        // Where the unit's shown parts of these names come in the drawing of the whole scene.
        const auto places = [&](const UnitCtrl& unit, std::initializer_list<std::string_view> names) {
            std::vector<std::ptrdiff_t> found;
            for (const auto& part : unit.object().GetAllBelow<Drawable>()) {
                if (std::ranges::find(names, part->object().name) == names.end()) continue;
                const auto at = std::ranges::find(drawn, part.Get(), &Shown::drawable);
                if (at != drawn.end()) found.push_back(at - drawn.begin());
            }
            // The pair of -1 stands for a unit with none of these parts shown.
            return found.empty() ? std::ranges::minmax_result<std::ptrdiff_t>{-1, -1} : std::ranges::minmax(found);
        };
        const auto body = [&](const UnitCtrl& unit) { return places(unit, {"Backing", "Picture"}); };
        const auto hearts = [&](const UnitCtrl& unit) { return places(unit, {"Plate", "Heart1", "Heart2", "Heart3"}); };

        const UnitCtrl& unit = play.UnitAt(centre);
        const UnitCtrl& neighbour = play.UnitAt(next);
        // Two different places prove that at least two parts were found. Without this, the
        // comparisons below could pass or fail for parts that are not shown.
        ASSERT_GT(hearts(unit).max, hearts(unit).min) << "a plate and a heart";
        EXPECT_GT(hearts(unit).min, body(neighbour).max);
        EXPECT_GT(hearts(neighbour).min, body(unit).max);
        const bool isInFront = neighbour.object().WorldPosition().y < unit.object().WorldPosition().y;
        // The lowest part of the front body must lie over the highest part of the rear one, so
        // that the two bodies do not interleave.
        EXPECT_GT((isInFront ? body(neighbour) : body(unit)).min, (isInFront ? body(unit) : body(neighbour)).max);
    }
}

// The outermost layer decides how far the hit gets. In "[_sri]" the ice takes it, so the block
// lives and the glass is untouched. In "[_sru]" the bubble lets it through to the block. In
// "[_sR_]" the unit takes it, and neither block nor glass is harmed.
TEST(Piece, AHitGoesThroughTheLayersOfABlock) {
    const struct {
        const char* cell;
        std::vector<std::string> damaged;
        bool dies;
        bool isCounted;
    } cases[] = {
        {"r", {}, true, true},
        {"[_sru]", {"Bubble"}, true, true},
        {"[_Sr_]", {"Glass2"}, true, true},
        {"[_sri]", {"Ice1"}, false, false},
        {"[_s1_]", {"Wood1"}, true, false},
        {"[__1C]", {"Chain2"}, false, false},
        {"2", {"Wood2"}, false, false},
        {"[_sR_]", {}, false, false},
    };
    for (const auto& [cell, damaged, dies, isCounted] : cases) {
        SCOPED_TRACE(cell);
        Play play(LevelOf({cell}));
        BlockCtrl& block = play.BlockAt({0, 0});
        // With the colour of the goal on each block, a hit that is not counted is due to its
        // layers and not to its colour.
        block.color = Block::Color::Red;
        const DamageResult result = block.Damage(1);

        std::vector<std::string> types;
        // The data in the result names the type as it was when hit, so thick glass reads Glass2
        // though it has lost a point.
        for (const MechData* mech : result.mechs) types.push_back(mech->type.typeStr);
        EXPECT_EQ(types, damaged);
        EXPECT_EQ(result.block, dies);
        EXPECT_EQ(block.IsKilled(), dies);
        EXPECT_EQ(result.unit.has_value(), block.IsAttachUnit());

        const DamageResult repeat = block.Damage(1);
        EXPECT_FALSE(repeat.block || repeat.unit || !repeat.mechs.empty()) << "one hit until it is armed again";
        // Read after both hits, so a block that died must have been counted exactly once.
        EXPECT_EQ(play.GoalLeft(), isCounted ? 98 : 99);
    }
}

// A unit that goes off hits its block again in the next frame, past the mark of the hit that set it off.
TEST(Piece, AUnitThatGoesOffHitsItsOwnBlockOnceMore) {
    const struct {
        const char* cell;
        const char* isBreakUnitMech;
        bool isBlockLeft;
        float glassDamage;
    } cases[] = {
        {"[_sG_]", "false", false, 0},
        {"[_SＧ_]", "true", true, 1},
        {"[_SＧ_]", "false", true, 0},
    };
    for (const auto& [cell, isBreakUnitMech, isBlockLeft, glassDamage] : cases) {
        SCOPED_TRACE(Format("{0} {1}", cell, isBreakUnitMech));
        Play play({.rows = {cell}, .goals = {{"Unit_Colorless", 9}}},
                  [&](Play& p) { p.Set("isBreakUnitMech", isBreakUnitMech); });
        const Ref<BlockCtrl> block = play.BlockAt({0, 0});
        const Ref<UnitCtrl> unit = block->GetAttachUnit();
        const Ref<MechCtrl> glass = block->attachMechs.front();
        // The unit part of the result is optional, and an empty one does not equal false. The
        // check therefore also proves that the unit was reached.
        EXPECT_EQ(block->Damage(1).unit, false);
        EXPECT_EQ(glass->damage, 0) << "the hit that sets it off stops at the unit";
        // The second hit comes from the unit itself and needs frames to run, so nothing of it
        // shows before this step.
        play.Step(2);

        EXPECT_EQ(play.GoalLeft(), 8);
        EXPECT_EQ(block && !block->IsKilled(), isBlockLeft);
        EXPECT_EQ(unit->baseBlock == block, isBlockLeft);
        // The glass is read just where its block is left, so the 0 in the first case is not
        // compared.
        if (isBlockLeft) EXPECT_EQ(glass->damage, glassDamage);
    }
}

TEST(Piece, ABlockWithTwoCoversDiesAndLeavesTheOtherOnItsCell) {
    Play play(LevelOf({"rr[__ru]"}));
    // The cell's letters have given it a bubble already, so the chain is made by hand at the same
    // address and then attached.
    const auto chain =
        play.stage().CreateMech(MasterManager::Instance()->mechDb->GetMechDataFromType(MechType("Chain1")), 2, 0);
    play.BlockAt({2, 0}).AddAttachMech(chain);
    play.TapCell({0, 0});
    EXPECT_THAT(play.MechsAt({2, 0}), ElementsAre("Chain1"));
}

// Looks that the rules leave to the display: a block that vanishes is out of sight at once, though its object stays a
// moment longer, and a hint's tilt swings into its angle rather than jumping to it.
TEST(Piece, AVanishedBlockHidesAtOnceAndAHintSwingsIntoItsTilt) {
    Play play({});
    // The hint is set directly on a block far from any move, so its tilt is all that changes the
    // picture.
    BlockCtrl& hinted = play.BlockAt({8, 7});
    const Object& picture = *hinted.object().Find("Base");
    hinted.SetClusterNotice();
    std::vector<float> tilts;
    for (int frame = 0; frame < 4; ++frame) {
        play.Step();
        tilts.push_back(picture.rotation);
    }
    // After one frame the tilt must still be more than half a degree away from 30. It then has to
    // hit 30 within four frames, though not necessarily in the last.
    EXPECT_GT(std::abs(tilts.front() - 30), 0.5f);
    EXPECT_THAT(tilts, testing::Contains(testing::FloatEq(30)));

    const Ref<BlockCtrl> gone = &play.BlockAt({0, 0});
    gone->Vanish(true);
    EXPECT_EQ(gone->object().alpha, 0);
    play.Step();
    // One frame later the Ref still holds, so code that refers to the block in that frame finds
    // it.
    EXPECT_TRUE(gone);
}

TEST(Piece, ARefusedKillIsNeitherReportedNorCounted) {
    Play play(LevelOf({"r"}));
    BlockCtrl& block = play.BlockAt({0, 0});
    // The target is the block's own cell, as the order is there just to put it in the moving
    // phase, in which a kill is refused.
    block.TransitMove({0, 0}, InterType::Shuffle);
    EXPECT_FALSE(block.Damage(1).block);
    EXPECT_TRUE(block.IsMove());
    EXPECT_EQ(play.GoalLeft(), 99);
    EXPECT_EQ(play.log.TakeErrors("illegal Block Kill: Move"), 1);
}

TEST(Piece, AColouredHitHoldsItsBlockUntilThatIsPermittedToGo) {
    Play play(LevelOf({"r2"}));
    const Ref<BlockCtrl> dead = play.BlockAt({0, 0}), dented = play.BlockAt({1, 0});
    for (const auto& block : {dead, dented}) block->Damage(1, nullptr, Block::Color::Blue);
    // Thirty frames without permission show that the wait is not a matter of time. The block that
    // died still holds its cell, and the one that was merely dented waits as FakeDead.
    play.Step(30);
    EXPECT_EQ(dented->phase(), BlockCtrl::LifePhase::FakeDead);
    EXPECT_TRUE(play.HasBlock({0, 0}));

    for (const auto& block : {dead, dented}) block->PermitVanish();
    play.Step();
    // Permission sends the two different ways: the dented block is idle again, and the dead one
    // leaves its cell at once, with its object gone a little later.
    EXPECT_TRUE(dented->IsIdle());
    EXPECT_FALSE(play.HasBlock({0, 0}));
    play.Step(10);
    EXPECT_FALSE(dead);
}

TEST(Piece, QueuedFallsAreOnePathThatStartsWithTheFlush) {
    Play play(LevelOf({"G", "", "", "", ""}));
    BlockCtrl& block = play.BlockAt({0, 4});
    const UnitCtrl& rider = play.UnitAt({0, 4});
    block.TransitMove({0, 2}, InterType::Gravity);
    block.TransitMove({1, 1}, InterType::Gravity);
    play.Step(5);
    // The first order covers two cells and the second one, which makes 3. The route fills in (0,
    // 3), which no order named.
    EXPECT_EQ(block.moveDist(), 3);
    EXPECT_EQ(block.CalcMoveRoute(), (std::vector<Play::Cell>{{0, 4}, {0, 3}, {0, 2}, {1, 1}}));
    EXPECT_EQ(rider.addr(), (Play::Cell{1, 1}));
    EXPECT_EQ(block.object().position, Block::m2r(0, 4));

    block.TransitMoveFlush(0);
    play.StepUntil(
        [&] {
            // Checked on each frame of the fall, as a rider that lags behind would still land on
            // the right cell.
            EXPECT_EQ(rider.object().position, block.object().position);
            return block.IsIdle();
        },
        "the landing");
    EXPECT_EQ(block.object().position, Block::m2r(1, 1));
    EXPECT_EQ(rider.phase, UnitCtrl::LifePhase::Ignition);
}

TEST(Piece, NoOrderLeavesABlockMovingForGood) {
    const struct {
        const char* what;
        std::optional<InterType> running;
        Play::Cell target;
    } cases[] = {
        {"a fall during a shuffle", InterType::ShuffleOut, {2, 0}},
        {"a fall during a fall", InterType::Gravity, {2, 0}},
        {"a fall to its own cell", std::nullopt, {2, 4}},
    };
    for (const auto& [what, running, target] : cases) {
        Play play(LevelOf({}));
        BlockCtrl& block = play.BlockAt({2, 4});
        // The first order and two frames bring the block into the middle of a move. Without a
        // first order this flush has nothing to start.
        if (running) block.TransitMove({2, 2}, *running);
        block.TransitMoveFlush(0);
        play.Step(2);
        block.TransitMove(target, InterType::Gravity);
        block.TransitMoveFlush(0);
        // Thirty frames are ample for these short falls, so a block that is not idle by then is
        // stuck.
        play.Step(30);
        EXPECT_TRUE(block.IsIdle()) << what;
        EXPECT_EQ(block.object().position, Block::m2r(target)) << what;
    }
}

TEST(Piece, AfterAShuffleOnlyTheBlocksOnGlassAreSmall) {
    Play play(LevelOf({"[_s._][_s._][_s._][_s._][_s._]"}));
    const auto sizeAt = [&](Play::Cell cell) { return play.BlockAt(cell).object().Find("Base")->scale; };
    // Both sizes are read before the shuffle, from a cell with glass and from the filler above it.
    const Vec2 onGlass = sizeAt({0, 0}), plain = sizeAt({0, 1});
    ASSERT_LT(onGlass.x, plain.x);

    play.stage().TransitShuffleBlocks();
    play.Settle();
    for (const Play::Cell cell : play.stage().fieldAddrs) {
        // Glass is the only mech on this board and stays on its cell, so a cell without mechs must
        // hold a block of plain size, wherever that block came from.
        EXPECT_EQ(sizeAt(cell), play.MechsAt(cell).empty() ? plain : onGlass) << cell.ToString();
    }
}

TEST(Piece, AKilledMechIsNotBroughtBackByAMove) {
    Play play(LevelOf({"1"}));
    const Ref<MechCtrl> crate = play.BlockAt({0, 0}).attachMechs.front();
    // One hit breaks this crate. The orders after it stand for those that reach a mech too late.
    play.BlockAt({0, 0}).Damage(1);
    crate->TransitMove({0, 1}, InterType::Gravity);
    crate->TransitMoveFix(false, false);
    EXPECT_TRUE(crate->IsKilled());
}

// A unit that another block takes on takes that block's cell and last orders too: with its own, the order back to its
// former cell would be refused as a repeat, and the unit would not fall with its block.
TEST(Piece, ARiderFollowsItsNewBlockBackToItsOwnFormerCell) {
    Play play(LevelOf({"G", ""}));
    const Ref<UnitCtrl> unit = play.UnitAt({0, 1});
    BlockCtrl& above = play.BlockAt({0, 2});
    above.SetAttachUnit(unit);
    EXPECT_EQ(unit->addr(), (Play::Cell{0, 2}));
    above.TransitMove({0, 1}, InterType::Gravity);
    above.TransitMoveFlush(0);
    play.Step();
    EXPECT_EQ(unit->object().position, above.object().position);
    // After one frame the unit must be on its way with the block. Standing at (0, 1) already would
    // mean that it had kept its old place.
    EXPECT_NE(unit->object().position, Block::m2r(0, 1));
    play.Step(30);
    EXPECT_EQ(unit->object().position, Block::m2r(0, 1));
}

TEST(Piece, ADraggedUnitFollowsTheFingerAndGoesBackToItsCell) {
    Play play(LevelOf({"G"}));
    UnitCtrl& unit = play.UnitAt({0, 0});
    unit.DragStart();
    play.TouchCell({4, 4});
    play.Step();
    // The margin allows for the small error of turning a cell into a touch and back.
    EXPECT_LT(glm::distance(unit.object().position, Block::m2r(4, 4)), 0.05f);

    unit.DragFinish(false);
    // No step comes between, so the unit has to be back within the call itself.
    EXPECT_EQ(unit.object().position, Block::m2r(0, 0));
    EXPECT_EQ(unit.phase, UnitCtrl::LifePhase::Ignition);
}

TEST(Piece, AUnitStandsOnOneBlockAndNeverOnACrate) {
    Play play(LevelOf({"G.1"}));
    const Ref<UnitCtrl> unit = play.UnitAt({0, 0});
    // The result is false although the unit does change blocks, as the next check shows, so it
    // must not be read as a refusal.
    EXPECT_FALSE(play.BlockAt({1, 0}).SetAttachUnit(unit));
    EXPECT_THAT(play.UnitCells(), ElementsAre(Play::Cell{1, 0}));

    play.BlockAt({2, 0}).SetAttachUnit(unit);
    // The refused order leaves the unit with its former block instead of letting go of it first.
    EXPECT_EQ(unit->baseBlock->addr(), (Play::Cell{1, 0}));
    EXPECT_EQ(play.log.TakeErrors("SetAttachUnit:Error:IsAttachMechUnify"), 1);
}

TEST(Piece, OnlyADeadlyHitSetsOffAUnitThatIsNotCharged) {
    Play play(LevelOf({"Ｇ"}));
    const auto unit = play.stage().CreateUnit(play.UnitAt({0, 0}).unitData, 4, 4, InterType::Instant);
    // The first argument tells whether the hit is deadly. An uncharged unit refuses any other and
    // keeps its three hearts.
    EXPECT_FALSE(unit->TransitDetonate(false, true));
    unit->Charge(unit->cost() - 1);
    EXPECT_FALSE(unit->IsIgnition());
    EXPECT_EQ(unit->heart, 3);

    EXPECT_TRUE(unit->TransitDetonate(true, true));
    // This last point would complete the cost. It must not bring a unit that is going off back to
    // the ignited phase.
    unit->Charge(1);
    EXPECT_EQ(unit->phase, UnitCtrl::LifePhase::Detonate);
    EXPECT_EQ(unit->heart, 0);
    EXPECT_THAT(play.stage().CastedShapeEffects, IsEmpty()) << "a misfire casts nothing";
}

TEST(Piece, BordersShowAroundBlocksWhenTheyAreSwitchedOn) {
    Play play(LevelOf({".x"}), [](Play& p) { p.Set("isAutoTile", "true"); });
    const auto& tiles = BgCtrl::Instance()->TILES;
    EXPECT_TRUE(tiles[0]->object().IsActive());
    // The tiles run column by column, so index fieldH is (1, 0), where the x is.
    EXPECT_FALSE(tiles[Block::fieldH]->object().IsActive()) << "the hole";
    EXPECT_EQ(tiles[0]->types[int(Block::Dir6::Up)], AutoTile::Type::Inner);
    // From (0, 0) the upper right neighbour is that hole, while the cell above holds a block.
    EXPECT_NE(tiles[0]->types[int(Block::Dir6::UpperRight)], AutoTile::Type::Inner);
}

}  // namespace
}  // namespace hx
