/*
 * Drives the level editor through its own screens, as a designer would, and compares three things:
 * the level data, the pieces on the board and the editor's log. A typical test makes a new level,
 * takes a brush for a layer, paints cells, and steps back and forth with Undo and Redo or switches
 * to a test play. MapAt tells what the level data holds at a cell, and PiecesAt what the board
 * shows there. Both write a cell as four places in brackets, for Land, Back, Mid and Front, with
 * an underscore for an empty one.
 */
#include "board/block_ctrl.h"
#include "data/level_design_manager.h"
#include "data/master_manager.h"
#include "engine/device/settings_store.h"
#include "engine/json/json.h"
#include "engine/ui/label.h"
#include "lab/board_check.h"
#include "lab/bots.h"
#include "play/designer.h"
#include "stage/stage_manager.h"
#include "stage/status_manager.h"

namespace hx {
namespace {

using enum MapLayer;
using testing::ElementsAre;
using testing::IsEmpty;

// How far a text must keep from the sides of a card of the palette, to stay clear of its frame.
constexpr float cardPadding = 12;

TEST(LevelEditor, ADesignerMakesALevelTestsItAndHasItBackAfterARestart) {
    Designer game;
    game.EditNewLevel();
    ASSERT_EQ(game.levelId(), 100);

    game.ChooseInPopup("Edit");
    game.Enter("LevelName", "はじめての森");
    game.Enter("LevelDesc", "A \"quoted\" wood");
    game.Slide("RateGreen", 0);
    game.Slide("RateOrange", 7);
    EXPECT_TRUE(game.Shows("RateOrange:7"));
    game.Slide("Moves", 12);
    game.Pick("Target2", "Block_Red");
    game.Slide("TargetNum2", 3);
    game.Enter("MaxScore", "1000");
    // Only the second star score is typed; the 300 and 900 expected at the end are filled in by
    // the editor.
    game.Enter("StarScore2", "500");
    game.CloseMenus();
    EXPECT_EQ(game.level().map.mapObjs, LevelMapData().mapObjs) << "the menus' touches must not paint";

    game.TakeBrush(Mid, "r");
    // Three reds in one column are just what the goal asks for, so the single touch in the test
    // play wins.
    for (const int y : {1, 2, 3}) game.Paint({0, y});
    game.TakeBrush(Land, "x");
    game.Paint({4, 4});
    game.TakeBrush(Back, "s");
    // The second tap moves the brush's entry on from s to S.
    game.Paint({6, 2}, 2);
    game.TakeBrush(Front, "c");
    game.Paint({6, 2});
    game.Paint({7, 2});
    // The two Undos take c off both cells, and the Redo puts back only the older paint, the one at
    // {6, 2}.
    game.Choose("Undo");
    game.Choose("Undo");
    game.Choose("Redo");
    EXPECT_EQ(game.MapAt({6, 2}), "[_S_c]");
    EXPECT_EQ(game.MapAt({7, 2}), "[____]");

    game.SwitchTestPlay();
    EXPECT_FALSE(game.CanReach("MidToggle"));
    EXPECT_EQ(StatusManager::Instance()->GetMoves(), 12);
    EXPECT_EQ(game.PiecesAt({4, 4}), "[x___]");
    EXPECT_EQ(game.PiecesAt({6, 2}), "[_S_c]");
    game.TouchCell({0, 1});
    game.Settle();
    EXPECT_EQ(game.mode(), Designer::Mode::Success);

    game.Wait(3);
    game.Choose("ReturnMap");
    game.Choose("ChapterMapUI/Develop");
    game.Choose("LocalLoadSave/Save");
    // Kept as text, so that the whole level can be compared after the restart and not just the
    // fields checked one by one.
    const std::string saved = Json::Write(game.level());

    game.Relaunch();
    // A restart alone does not bring the new level back; it returns only when the local save is
    // loaded.
    EXPECT_FALSE(LevelDesignManager::Instance()->isLevelInit(100));
    game.Choose("GoDevelop");
    game.Choose("LocalLoadSave/Load");
    game.Wait(2);
    game.Settle();
    game.Choose("GoDevelop");
    game.Choose("StageEdit/Last");
    game.LeavePreview();

    const LevelData& level = game.level();
    EXPECT_EQ(Json::Write(level), saved);
    EXPECT_EQ(level.levelName, "はじめての森");
    EXPECT_EQ(level.description, "A \"quoted\" wood");
    EXPECT_THAT(level.colorRateArray(), ElementsAre(1, 0, 1, 1, 1, 7));
    EXPECT_THAT(level.norma.starScores, ElementsAre(300, 500, 900));
    EXPECT_EQ(level.norma.vanishs[0].normaTarget, NormaTarget::Block_Red);
    EXPECT_EQ(game.PiecesAt({6, 2}), "[_S_c]");
    EXPECT_TRUE(game.CanReach("MidToggle"));
}

TEST(LevelEditor, TapsGoRoundAnEntryAndEachIsOneStepBack) {
    Designer game;
    game.EditNewLevel();
    game.TakeBrush(Mid, "r");
    // Five taps go once round the entry, with the empty cell as its last stop, and the sixth
    // starts over. A plain block is not listed by PiecesAt, so a cell with r reads as empty on the
    // board.
    for (const std::string cell : {"[__r_]", "[__R_]", "[__ｒ_]", "[__Ｒ_]", "[____]", "[__r_]"}) {
        game.Paint({3, 3});
        EXPECT_EQ(game.MapAt({3, 3}), cell);
        EXPECT_EQ(game.PiecesAt({3, 3}), cell == "[__r_]" ? "[____]" : cell);
    }
    EXPECT_TRUE(game.Shows("(3,3):rBlockRed"));

    // Each Escape undoes one tap: the first takes the last r back to the empty cell, the second
    // brings back the charged unit before it.
    game.Press(Key::Escape);
    game.Press(Key::Escape);
    game.Settle();
    EXPECT_EQ(game.PiecesAt({3, 3}), "[__Ｒ_]");
    EXPECT_TRUE(StageManager::Instance()->SearchBlock({3, 3})->IsAttachUnitIgnition());
    // At 0.48 of the way the point is still just nearer to {5, 5}; from 0.5 on it would not be.
    game.Tap(Lerp(game.PointOf({5, 5}), game.PointOf({5, 4}), 0.48f));
    EXPECT_EQ(game.MapAt({5, 5}), "[__r_]") << "a tap by the edge paints the nearer cell";
    game.Choose("Redo");
    EXPECT_EQ(game.log.Count("Redo: False"), 1) << "a new paint ends what could be redone";
}

TEST(LevelEditor, NothingIsPaintedOutsideTheFieldOrInAColourThatIsNotInPlay) {
    Designer game;
    game.EditNewLevel();
    game.Paint({0, 0});
    game.TakeBrush(Mid, "o");
    EXPECT_TRUE(game.Shows("o:出現しない"));
    game.Paint({3, 3});
    // Neither paint may have left a step behind, so this Undo finds nothing to take back and logs
    // False.
    game.Choose("Undo");
    EXPECT_EQ(game.level().map.mapObjs, LevelMapData().mapObjs);
    EXPECT_EQ(game.log.Count("Undo: False"), 1);
}

// A mech in the colour's place leaves the colour to chance, and the block shows that.
TEST(LevelEditor, AMechPaintedOverAColourLeavesTheBlockToChance) {
    Designer game;
    game.EditNewLevel();
    game.TakeBrush(Mid, "r");
    game.Paint({3, 3});
    game.TakeBrush(Mid, "1");
    game.Paint({3, 3});
    // Both entries belong to the Mid place, which holds one at a time, so the 1 replaces the r
    // instead of joining it.
    EXPECT_EQ(game.MapAt({3, 3}), "[__1_]");
    const Object& block = StageManager::Instance()->SearchBlock({3, 3})->object();
    EXPECT_EQ(block.Find("Base")->Get<SpriteRenderer>()->sprite.name(), "block_rnd");
}

// The designer's own words, as the panels were written, in English as in Japanese; only the menus' captions follow the
// language.
TEST(LevelEditor, TheDevelopersHelpLinesAndLabelsStandAsWrittenInEveryLanguage) {
    Designer game;
    game.EditNewLevel();
    EXPECT_TRUE(game.Shows("~:エンプティ"));

    game.ChooseInPopup("Edit");
    // The menu's caption is in English here, while the help lines checked around it stay in
    // Japanese.
    EXPECT_TRUE(game.Shows("Level and colours"));
    game.Slide("RateRed", 2);
    EXPECT_TRUE(game.Shows("現在の赤比率"));
    game.CloseMenus();

    game.ChooseInPopup("Develop");
    game.ChooseInMenu("Rules/TraceOnlyUnit");
    EXPECT_TRUE(game.Shows("TraceUnit時ユニット同士以外なぞれない"));
}

// Every entry of every layer, in both languages, names itself inside its card.
TEST(LevelEditor, EveryPaletteLabelFitsItsCard) {
    for (const std::string language : {"en", "ja"}) {
        Designer game(1, language);
        game.EditNewLevel();
        for (const MapLayer layer : {Land, Back, Mid, Front}) {
            const Node card = Node(StatusManager::Instance()->object()).Find(Format("Canvas/EditUI/{0}Toggle", layer));
            const auto& label = card.Find("Text").Get<Label>();
            std::vector<std::string> seen;
            // Each click shows the card's next entry, and the loop stops at the first label seen
            // before, so it needs no count of entries. A first click that merely selects the layer
            // does no harm, since its label is noted as well.
            for (game.Click(card->Path()); std::ranges::find(seen, label.text) == seen.end();
                 game.Click(card->Path())) {
                seen.push_back(label.text);
                // Padding on both sides leaves the text 24 less than the width of the card.
                EXPECT_LE(label.DrawnSize().x, card->RectSize().x - 2 * cardPadding) << label.text;
            }
        }
    }
}

TEST(LevelEditor, TheEraserClearsAllLayersEvenOfAVoidCellAndCanBeUndone) {
    Designer game;
    game.EditNewLevel();
    game.Paint({2, 2});
    game.TakeBrush(Land, "x");
    game.Paint({2, 2});
    // Going into a test play and back has the board made anew from the map, so the x now stands
    // there as a void cell, which the assertion makes sure of before the eraser is tried on it.
    game.SwitchTestPlay();
    game.SwitchTestPlay();
    ASSERT_TRUE(StageManager::Instance()->SearchVBlock(2, 2));

    // The g is taken before the eraser so that the end of the test can tell whether Mid still
    // holds it.
    game.TakeBrush(Mid, "g");
    game.Choose("EraseToggle");
    game.Paint({2, 2});
    EXPECT_EQ(game.MapAt({2, 2}), "[____]");
    // The eraser's work is taken back layer by layer, so it needs one Undo for each of the four.
    for (int layer = 0; layer < 4; ++layer) game.Click("Undo");
    EXPECT_EQ(game.MapAt({2, 2}), "[x_~_]");

    game.Choose("MidToggle");
    game.Paint({3, 3});
    EXPECT_EQ(game.MapAt({3, 3}), "[__g_]") << "coming back to a layer does not move its entry on";
}

// Painting never takes a block away, so the tests do it by hand.
TEST(LevelEditor, AStepWhoseCellHasLostItsBlockIsDroppedByUndoOrRedo) {
    Designer game;
    game.EditNewLevel();
    // Vanish removes the block from the board but leaves the map data alone, so a recorded step
    // can point at a cell without a block.
    const auto takeBlockAt = [](Block::IVector2 cell) { StageManager::Instance()->SearchBlock(cell)->Vanish(false); };
    game.TakeBrush(Mid, "r");
    game.Paint({3, 3});
    game.Paint({4, 4});

    takeBlockAt({4, 4});
    // With the block at {4, 4} gone, this Undo drops the newer step and logs False. The Redo then
    // has nothing to repeat, and the next Undo takes back {3, 3} and logs True. The r at {4, 4}
    // stays in the map, since its step was dropped and not undone.
    game.Choose("Undo");
    game.Choose("Redo");
    game.Choose("Undo");
    EXPECT_EQ(game.MapAt({3, 3}), "[____]");
    EXPECT_EQ(game.MapAt({4, 4}), "[__r_]");
    takeBlockAt({3, 3});
    // The step at {3, 3} is dropped in its turn, so this Redo fails, and the Undo after it finds
    // an empty history. In all that makes one Undo that works, and two Undos and two Redos that do
    // not.
    game.Choose("Redo");
    game.Choose("Undo");
    EXPECT_EQ(game.MapAt({3, 3}), "[____]");
    EXPECT_EQ(game.log.Count("Undo: True"), 1);
    EXPECT_EQ(game.log.Count("Undo: False"), 2);
    EXPECT_EQ(game.log.Count("Redo: False"), 2);
}

TEST(LevelEditor, ADuplicateIsANewLevelOfOnesOwnAndDeletingOnlyRenames) {
    Designer game;
    game.EnterStage();
    // Has to be a copy, because game.level() gives the duplicate once that is the current level.
    const LevelData source = game.level();
    game.ChooseInPopup("Edit");
    game.ChooseInMenu("Duplicate");
    game.LeavePreview();

    EXPECT_EQ(game.levelId(), 100);
    EXPECT_EQ(game.level().levelName, source.levelName + " (1)");
    EXPECT_EQ(game.level().map.mapLines, source.map.mapLines);
    EXPECT_EQ(game.level().baseGuid, source.guid);
    EXPECT_NE(game.level().guid, source.guid);
    EXPECT_TRUE(game.level().isOwn(MasterManager::GetOrCreateUUID()));
    EXPECT_FALSE(LevelDesignManager::Instance()->isLevelModified(source.levelId));

    game.ChooseInPopup("Edit");
    EXPECT_TRUE(game.Shows("* Id:100"));
    game.ChooseInMenu("Delete");
    EXPECT_EQ(game.mode(), Designer::Mode::Title);
    // The level can still be read after Delete; only its name has changed.
    EXPECT_EQ(game.level().levelName, "deleted");
    game.Choose("GoDevelop");
    game.Choose("StageSelect");
    // The list puts an asterisk before the name of a changed level, so the plain name would not
    // match.
    const auto isDeleted = [](const Designer::Control& entry) { return entry.text == "*deleted"; };
    EXPECT_NO_THROW(game.ScrollTo(isDeleted, game.engine().screen.Size() / 2.0f))
        << "the stage list keeps it, marked as changed";
}

TEST(LevelEditor, ShowingALevelOrEnteringWhatItHasChangesNothing) {
    Designer game;
    game.EnterStage();
    // Set in the data directly and not through the menu, so that the comparison at the end shows
    // whether opening the menu alters them.
    game.level().Red = 500;
    game.level().norma.steps = 1000;
    const std::string before = Json::Write(game.level());

    game.ChooseInPopup("Edit");
    EXPECT_TRUE(game.Shows("Moves:1000"));
    game.Enter("LevelName", game.level().levelName);
    game.Enter("StarScore1", "");
    game.Slide("RateBlue", 2);
    // Sliding away and back restores the value but still marks the level as modified.
    game.Slide("RateBlue", 1);
    // Reads the mark and clears it in one go, so that the last check of it tells only of what
    // follows: entering the group that the level already has.
    EXPECT_TRUE(std::exchange(game.level().isModified, false));
    game.Enter("LevelGroup", game.level().levelGroup);
    game.CloseMenus();
    EXPECT_EQ(Json::Write(game.level()), before);
    EXPECT_FALSE(game.level().isModified);
    EXPECT_FALSE(MasterManager::Instance()->isMenuOpen(MenuOpenFlag::All));
}

TEST(LevelEditor, TheDeveloperStepsOnFromAPreviewAndGetsBackToPaintingAfterATestPlay) {
    Designer game;
    game.EditNewLevel();
    game.ChooseInPopup("TestPlay");
    // Asked for before stepping on, because levelId() changes with the step.
    const int next = LevelDesignManager::Instance()->GetNextLevelIdLoop(game.levelId(), false);
    game.Choose("ConfigPanel");
    game.Choose("DevPopup/Next");
    EXPECT_EQ(game.levelId(), next);

    game.Choose("Front/Close");
    game.Choose("ChapterMapUI/Develop");
    game.Choose("StageEdit/Last");
    game.LeavePreview();
    EXPECT_TRUE(game.CanReach("MidToggle"));
}

TEST(LevelEditor, ALoadedDatabaseWithoutTheTutorialLeadsToTheMap) {
    Designer game;
    game.player().SetAccept();
    PlayerDataManager::Save();
    // Puts one level of the designer's own into what is saved, and after loading it is the only
    // one in the database.
    LevelDesignManager::Instance()->CreateNewLevelData();
    const auto master = MasterManager::Instance();
    SettingsStore::Current().Set("localSave", master->ToJsonForSave(true));
    game.Choose("GoDevelop");
    game.Choose("LocalLoadSave/Load");
    game.Wait(2);
    game.Settle();
    ASSERT_EQ(master->leveldbArray.size(), 1);
    // The player has accepted the terms but not finished the tutorial, which the loaded database
    // lacks, so Enter has to lead straight to the map.
    game.Choose("Enter");
    EXPECT_TRUE(game.CanReach("ChapterMapUI/Develop"));
}

TEST(LevelEditor, TheEditMenuIsOfferedOnlyWhileTheCurrentLevelIsInTheDatabase) {
    Designer game;
    game.Choose("Config");
    EXPECT_FALSE(game.CanReach("DevPopup/Edit")) << "a fresh save has no current level";
    game.Choose("Close");

    game.Choose("GoDevelop");
    // Saving comes before New, so that loading later brings back a database without level 100
    // while 100 is still the current id.
    game.Choose("LocalLoadSave/Save");
    game.Choose("StageEdit/New");
    game.Choose("Front/Close");
    game.Choose("ChapterMapUI/Develop");
    game.Choose("LocalLoadSave/Load");
    game.Wait(2);
    game.Settle();
    ASSERT_EQ(game.levelId(), 100);
    game.Choose("Config");
    EXPECT_FALSE(game.CanReach("DevPopup/Edit")) << "the loaded levels were saved before this one was made";
    game.Choose("Close");

    game.Choose("GoDevelop");
    game.Choose("StageEdit/Last");
    game.Choose("ConfigPanel");
    EXPECT_TRUE(game.CanReach("DevPopup/Edit"));
}

// Paints with no regard for sense, and checks that the board keeps up with the map.
void Scribble(Designer& game, Dice& dice) {
    // The upper end of a dice range is left out, so the size of the list can serve as the bound
    // for an index.
    const auto cells = StageManager::Instance()->fieldAddrs;
    for (int brush = 0; brush < 14; ++brush) {
        const std::string toggle = Format("{0}Toggle", MapLayer(dice.Range(0, 4)));
        for (int i = dice.Range(1, 6); i > 0; --i) game.Click(toggle);
        for (int i = dice.Range(1, 14); i > 0; --i)
            game.Paint(cells[dice.Range(0, int(cells.size()))], dice.Range(1, 4));
        // The range gives -3 to 2, and only 1 and 2 undo anything, so more is painted than taken
        // back.
        for (int i = dice.Range(-3, 3); i > 0; --i) game.Click("Undo");
    }
    for (const auto cell : cells) {
        // A copy, since its Mid is changed for the comparison and the level itself must stay as
        // painted.
        MapPile pile = game.level().map.mapObjs[cell.y][cell.x];
        // PiecesAt does not list plain blocks, so whatever the map has there up to type Block is
        // brought to one form before the texts are compared.
        if (pile.Mid.ToPair().type <= LevelMapObjectType::Block) pile.Mid = LevelMapObject::BlockRandom();
        EXPECT_EQ(game.PiecesAt(cell), pile.ToString()) << cell.ToString();
    }
}

TEST(LevelEditor, WhateverIsPaintedCanBeTestPlayed) {
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        Designer game(seed);
        // The game and the dice share the seed, so the number in the trace is enough to repeat a
        // failing run.
        Dice dice(seed);
        game.StockBoosters(9);
        game.EditNewLevel();
        LevelDesignManager::Instance()->EditSetNormaTarget(game.levelId(), 0, NormaTarget::Block_Red);
        // A hundred reds are far more than a few turns clear, which leaves room for the bot to
        // play on.
        LevelDesignManager::Instance()->EditSetNormaTargetNum(game.levelId(), 0, 100);
        Scribble(game, dice);

        game.SwitchTestPlay();
        // Ends early when the game no longer waits for a move or the bot finds none to make; the
        // board is checked before each turn.
        for (int turn = 0; turn < 8 && game.IsAwaitingMove(); ++turn) {
            EXPECT_THAT(lab::FindBoardFaults(), IsEmpty());
            if (!lab::TakeTurn(lab::Bot::random, game, dice)) break;
            game.RunUntilWaiting();
        }
    }
}

}  // namespace
}  // namespace hx
