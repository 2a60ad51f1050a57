/*
 * Plays the game from its first notice through title, map, stage and result, and checks that flow,
 * level data, curtain and canvases agree. After the first test, which drives the stage driver
 * itself, each one holds a FrontPlay that taps, chooses and waits like a player, and then reads
 * the singletons directly. Several change level data or the player's save first; those lines must
 * stay ahead of the step that uses them.
 */
#include "data/game_env.h"
#include "data/level_design_manager.h"
#include "data/master_manager.h"
#include "engine/anim/tween_player.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "flow/load_screen.h"
#include "flow/puzzle_main.h"
#include "flow/screens/chapter_canvas.h"
#include "flow/screens/game_event_canvas.h"
#include "flow/screens/hud_canvas.h"
#include "play/front_play.h"
#include "stage/status_manager.h"

namespace hx {
namespace {

using Mode = FrontCanvas::Mode;
using State = PuzzleMain::GameState;

PuzzleMain& Flow() { return *PuzzleMain::Instance(); }

// Returns the manager's own data, so a change made here reaches the running game. The id must
// exist, because the result is dereferenced without a check.
LevelData& Level(int id) { return *LevelDesignManager::Instance()->GetLevelData(id); }

int FirstOfCampaign() { return LevelDesignManager::Instance()->GetFirstLevelIdInGroup(""); }

int FirstOfTutorial() { return LevelDesignManager::Instance()->GetFirstLevelIdInGroup(LevelData::GroupTutorial); }

TEST(TopFlow, TheNoticeGivesWayAfterFourSecondsOrAtATouch) {
    // Pairs of the time of the touch and the time the title should appear. The first three touches
    // end the notice at once; the one planned for 9.0 comes too late, as the notice has ended by
    // itself at about 4.1.
    for (const auto [touchAt, titleAt] : {std::pair{0.5, 0.5}, {2.0, 2.0}, {3.6, 3.6}, {9.0, 4.1}}) {
        lab::StageDriver game(lab::Driver::Options{});
        game.Boot();
        const auto isOnTitle = [] { return FrontCanvas::Instance()->IsMode(Mode::Title); };
        game.StepUntil([&] { return isOnTitle() || game.engine().time >= touchAt; }, "wait");
        // In the 9.0 case the title came first and ended the wait, so there is nothing left to tap
        // away.
        if (!isOnTitle()) game.Tap({5, 640});
        game.StepUntil(isOnTitle, "show the title");
        EXPECT_NEAR(game.engine().time, titleAt, 0.2);
    }
}

TEST(TopFlow, ItRunsFastOnlyWhileTheBoardMovesAndStandsStillUnderAMenu) {
    FrontPlay play;
    play.Wait(2);
    EXPECT_EQ(Time::TargetRate(), 20);
    play.EnterMap();
    EXPECT_EQ(Time::TargetRate(), 30);
    play.StartLevel(play.levelId());
    play.Wait(1);
    EXPECT_EQ(Time::TargetRate(), 20);

    play.PressKey(Key::Escape);
    // While the menu is open the flow's counter must not move for a whole second. The second
    // Escape closes the menu again, as otherwise the touch would not start a move.
    const int frames = Flow().GameCounter();
    play.Wait(1);
    EXPECT_EQ(Flow().GameCounter(), frames);

    play.PressKey(Key::Escape);
    play.TouchCell({8, 0});
    // Four frames are few enough to catch the blocks while they are still moving.
    play.Step(4);
    EXPECT_EQ(Flow().State(), State::BlockMove);
    EXPECT_EQ(Time::TargetRate(), 60);
}

TEST(TopFlow, ThePauseKeyIsForDevelopersInAStage) {
    for (const bool isDev : {false, true}) {
        FrontPlay play({.isDev = isDev});
        // Before the stage the key must do nothing for either kind of player, which is why this is
        // checked ahead of EnterStage.
        play.Press(Key::P);
        ASSERT_FALSE(play.engine().isPaused);
        play.EnterStage();
        play.Press(Key::P);
        EXPECT_EQ(play.engine().isPaused, isDev);
        play.Press(Key::P);
        EXPECT_FALSE(play.engine().isPaused);
    }
}

TEST(TopFlow, APlayerWhoseLastLevelIsGoneComesBackToOneThatExists) {
    const SerializableGuid gone("00000000-0000-0000-0000-00000000dead");
    for (const bool hasClear : {true, false}) {
        FrontPlay play;
        play.player().SetAccept();
        play.player().SetTutorialClear();
        play.player().playerData.lastUnlockLevel = gone;
        // The last unlocked level is missing in both rounds. If the last cleared one still exists
        // the player lands there; if not, the choice falls back to the start of the tutorial, even
        // though the tutorial is marked as cleared.
        play.player().playerData.lastClearLevel = hasClear ? Level(FirstOfCampaign()).guid : gone;
        play.Choose("Enter");
        EXPECT_EQ(play.levelId(), hasClear ? FirstOfCampaign() : FirstOfTutorial());
    }
}

TEST(TopFlow, TheDevelopersWayToTheMapChoosesALevelWhenThereIsNone) {
    FrontPlay play({.isDev = true});
    // This way to the map does not pass through Enter, so no level has been chosen when the map
    // opens.
    play.Choose("GoDevelop");
    play.Choose("GoChapterMap");
    EXPECT_EQ(play.levelId(), FirstOfTutorial());
    EXPECT_TRUE(play.CanReach("unclear"));
}

TEST(TopFlow, ALevelThatIsNotInTheDatabaseIsNotSetUpAndTheMapTakesOneThatIs) {
    FrontPlay play;
    play.EnterMap();
    // Written straight into GameEnv, the id names a level without data. The restart must log this
    // once and end on the map with a level that is set up, instead of entering a stage.
    GameEnv::Instance()->numLevelId = 424242;
    GameEnv::Instance()->OnRestartButton(false);
    play.Settle();
    EXPECT_EQ(play.log.Count("There is no level 424242 to set up"), 1);
    EXPECT_EQ(play.mode(), Mode::ChapterMapUI);
    EXPECT_TRUE(LevelDesignManager::Instance()->isLevelInit(play.levelId()));
    EXPECT_TRUE(play.CanReach("stagetile/unclear"));
}

TEST(TopFlow, AClearPaysForEachStarOnce) {
    FrontPlay play;
    play.EnterStage();
    play.Win();
    EXPECT_EQ(Flow().LastStarLevel(), 3);
    EXPECT_GT(StatusManager::Instance()->numGetCoin, 0);

    // Raises the third threshold out of reach for the second win, which then earns two stars. Both
    // were paid for by the first win, so no coins are added, and the stored best stays at 3.
    Level(play.levelId()).norma.starScores = {1, 2, 900000};
    play.Choose("Restart");
    play.Choose("Play");
    play.Win();
    EXPECT_EQ(Flow().LastStarLevel(), 2);
    EXPECT_EQ(StatusManager::Instance()->numGetCoin, 0);
    EXPECT_EQ(play.player().GetClearInfoByLevelId(play.levelId())->starLevel, 3);

    // A score equal to a threshold already earns its star: with 1, 2 and 900000, a score of 899999
    // gives two stars and 900000 gives three.
    for (const auto [score, stars] : {std::pair{0, 0}, {1, 1}, {899999, 2}, {900000, 3}}) {
        StatusManager::Instance()->numScore = score;
        EXPECT_EQ(Flow().CalcStarLevel(), stars) << score;
    }
}

TEST(TopFlow, ALevelWithoutAResultLeadsStraightToTheNextPreview) {
    FrontPlay play;
    // Must be set before the stage is entered and won, since the win then skips the result and
    // moves on to the next level's preview.
    Level(FirstOfCampaign()).skipStageResult = true;
    play.EnterStage();
    play.Win();
    EXPECT_EQ(play.levelId(), LevelDesignManager::Instance()->GetNextLevelId(FirstOfCampaign(), true));
    EXPECT_TRUE(play.CanReach("Play"));
    const ClearInfo& stored = *play.player().GetClearInfoByLevelId(FirstOfCampaign());
    // The clear itself is still recorded, but without stars.
    EXPECT_EQ(stored.clear, 1);
    EXPECT_EQ(stored.starLevel, 0);
}

TEST(TopFlow, TheLastLevelLeadsNowhere) {
    FrontPlay play;
    play.StartLevel(LevelDesignManager::Instance()->GetLevelIds(true, "").back());
    play.Win();
    // A negative id stands for no next level, so the result offers the way back to the map but no
    // Next.
    EXPECT_LT(Flow().GetSuccessNextLevelId(), 0);
    EXPECT_FALSE(play.CanReach("Next"));
    EXPECT_TRUE(play.CanReach("ReturnMap"));
}

// What the bubble of a speaker shows, or nothing while it is hidden.
std::string Bubble(const Ref<TweenPlayer>& typing) {
    const Object& text = typing->object();
    return text.IsActive() ? text.Get<Label>()->text : "";
}

TEST(TopFlow, TalksThatAreDueTogetherFollowEachOtherAndALineWithoutTextChangesNothing) {
    FrontPlay play;
    auto& talks = Level(FirstOfTutorial()).tutorialEvents;
    // A copy, so the edits below leave the first talk as it was.
    GameEventData second = talks.front();
    GameEvent silent = second.lines.front();
    silent.textId = "ui.NoSuchText";
    // The braced list copies its elements before the assignment replaces the vector, so
    // second.lines may be read on the right-hand side.
    second.lines = {silent, second.lines[0], silent, second.lines[1]};
    talks.push_back(second);
    play.StartLevel(FirstOfTutorial());
    play.Wait(2);

    const std::string first = "A first line, long enough to take a moment to be typed.", mind = "Mind the goal.";
    // The witch's bubble and the cat's, after each tap. The second talk's silent lines leave the witch's bubble as
    // it was: the first of them, before she has said anything, takes a tap to reach its end.
    const std::vector<std::pair<std::string, std::string>> shown{{first, ""}, {"", mind},  {"", ""},  {"", ""},
                                                                 {first, ""}, {first, ""}, {"", mind}};
    // The first two entries belong to the first talk and the other five to the second: its opening
    // silent line before and after it ends, the first line, the silent line that leaves it
    // standing, and the last line.
    for (size_t tap = 0; tap < shown.size(); ++tap) {
        ASSERT_EQ(play.mode(), Mode::GameEvent) << tap;
        const auto talk = GameEventCanvas::Instance();
        EXPECT_EQ(std::pair(Bubble(talk->witchTextAnime), Bubble(talk->catTextAnime)), shown[tap]) << tap;
        EXPECT_EQ(Scene::Current().Find("Talk")->alpha, 1);
        play.Tap({5, 640});
        play.Wait(2);
    }
    EXPECT_TRUE(play.IsAwaitingMove());
}

TEST(Curtain, ItHidesAReloadAndReportsEachOpeningOnce) {
    FrontPlay play;
    play.EnterStage();
    const int loads = play.engine().scene.loadCount();
    Flow().TransitReturnMap();
    // Stops in the frame in which the new scene has been loaded. The curtain must still hang there
    // and no control may be in reach, or the player would see and touch a scene that is not ready.
    play.StepUntil([&] { return play.engine().scene.loadCount() > loads; }, "reload");
    EXPECT_TRUE(Scene::Current().Find("Theatre"));
    EXPECT_TRUE(play.Controls().empty());
    play.Settle();
    EXPECT_FALSE(Scene::Current().Find("Theatre"));

    LoadScreen::FromLoading();
    play.Step(2);
    EXPECT_TRUE(LoadScreen::CheckStartLoop());
    // Asking uses up the report, so a second question about the same opening gets false.
    EXPECT_FALSE(LoadScreen::CheckStartLoop());
}

TEST(Curtain, WithoutItTheFlowIsOnlyDelayed) {
    FrontPlay play;
    LoadScreen::Instance()->object().DestroyNow();
    play.player().SetAccept();
    play.Click("Enter");
    // The delay remains without the curtain: 1.8 seconds after the click the title is still up,
    // and three seconds later the preview can be used.
    play.Wait(1.8f);
    EXPECT_EQ(play.mode(), Mode::Title);
    play.Wait(3);
    EXPECT_TRUE(play.CanReach("Play"));
    EXPECT_GE(play.log.Count("LoadScreen not found"), 2);
    play.log.TakeErrors("LoadScreen is nothing");
}

TEST(ScreenSwitch, TheChaptersSceneryAndTheDisplayStayThroughAStageAndItsResult) {
    FrontPlay play;
    play.player().SetAccept();
    // Without talks, Play leads straight to a board that can be won.
    Level(FirstOfTutorial()).tutorialEvents.clear();
    play.Choose("Enter");
    const auto front = FrontCanvas::Instance();
    const auto scenery = front->GetChapterCanvasInstance();
    EXPECT_FALSE(scenery->Play_Scene->IsActive());

    play.Choose("Play");
    play.Win();
    ASSERT_EQ(play.mode(), Mode::Success);
    // The same instance, not a rebuilt one: only its Play_Scene part was switched on when the
    // stage began, and it stays on behind the result.
    EXPECT_EQ(front->GetChapterCanvasInstance(), scenery);
    EXPECT_TRUE(scenery->Play_Scene->IsActive());
    EXPECT_TRUE(HUDCanvas::Instance()->IsRunning());

    // Ten seconds are far longer than the test runs. No step follows, so an alpha of 0 can only
    // come from the change of mode.
    front->FadeInFromFadeColor(white, 10);
    front->ChangeTo(Mode::None);
    EXPECT_EQ(front->fadePlane->object().alpha, 0) << "a change of mode completes the fade";
}

}  // namespace
}  // namespace hx
