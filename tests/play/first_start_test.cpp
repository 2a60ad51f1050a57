/*
 * Plays the screens around the board by touch and key: the terms, the tutorial and its talk, the
 * title's hidden input, the tutorial pages and the developer menus. Each test starts a game of its
 * own and walks it from the title, so the order of the presses matters throughout. Checks read the
 * mode, the visible text and the controls within reach, and ASSERT guards the steps that the rest
 * of a walk depends on.
 */
#include "data/level_design_manager.h"
#include "editor/sheet_client.h"
#include "engine/device/settings_store.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "flow/puzzle_main.h"
#include "play/front_play.h"

namespace hx {
namespace {

using Mode = FrontCanvas::Mode;

// The tick and the button count in either order, but both are needed before the terms are
// accepted.
void AcceptTerms(FrontPlay& play) {
    play.Choose("Enter");
    play.Choose("Agree");
    play.Choose("Accept");
}

TEST(FirstStart, TouchesLeadThroughTheTutorialIntoTheCampaignAndARestartComesBackThere) {
    FrontPlay play;
    ASSERT_EQ(play.mode(), Mode::Title);
    AcceptTerms(play);

    for (int id : LevelDesignManager::Instance()->GetLevelIds(true, LevelData::GroupTutorial)) {
        ASSERT_EQ(play.levelId(), id);
        play.Choose("Play");
        // The mode is asked before each tap, because a tap after a shorter talk has ended would
        // land on the board.
        for (int line = 0; line < 2 && play.mode() == Mode::GameEvent; ++line) play.TapAnywhere();
        ASSERT_TRUE(play.IsAwaitingMove());
        play.Win();
        ASSERT_EQ(play.mode(), Mode::Success);
        play.Choose("Next");
    }

    const int first = LevelDesignManager::Instance()->GetFirstLevelIdInGroup("");
    ASSERT_EQ(play.levelId(), first);
    play.Choose("Play");
    play.Win();
    play.Choose("ReturnMap");
    EXPECT_TRUE(play.CanReach("Options"));

    // What follows relies on stored data: the terms are not asked for again, the map stands at the
    // level after the one won, and that one has kept its 3 stars.
    play.Relaunch();
    play.Choose("Enter");
    EXPECT_EQ(play.mode(), Mode::ChapterMapUI);
    EXPECT_EQ(play.levelId(), LevelDesignManager::Instance()->GetNextLevelId(first, true));
    EXPECT_EQ(play.player().GetClearInfoByLevelId(first)->starLevel, 3);
}

TEST(FirstStart, TheTermsTakeTheTickAndTheButtonAndClosingThemStoresNothing) {
    FrontPlay play;
    play.Choose("Enter");
    play.Choose("Window/Privacy");
    EXPECT_TRUE(play.Shows("contacts no server"));
    EXPECT_FALSE(play.CanReach("Accept"));
    play.PressKey(Key::Escape);

    // Without the tick this press accepts nothing yet, and closing the window has to forget it.
    play.Choose("Accept");
    play.Choose("Close");
    play.Choose("Enter");
    play.Choose("Agree");
    EXPECT_FALSE(play.player().IsAccept()) << "the press before the closing must not count";
    ASSERT_TRUE(play.CanReach("Accept"));

    // The box is ticked at this point, so this press clears it. The button then comes first, and
    // the next tick completes the acceptance.
    play.Choose("Agree");
    play.Choose("Accept");
    EXPECT_FALSE(play.player().IsAccept());
    play.Choose("Agree");
    EXPECT_EQ(play.Saved().acceptVersion, PlayerDataManager::nowAcceptVersion);
    EXPECT_TRUE(play.CanReach("Play"));
}

TEST(Talk, ATapFinishesTheTypingAndTheNextOneGoesOn) {
    FrontPlay play;
    AcceptTerms(play);
    play.Click("Play");
    play.StepUntil([] { return FrontPlay::Shows("A first"); }, "begin the talk");
    EXPECT_FALSE(play.Shows("typed."));

    // The tap lands on cell (0, 0), where it could play a move if the talk let it through.
    play.Tap(play.PointOf({0, 0}));
    EXPECT_TRUE(play.Shows("typed."));
    play.Wait(1);
    EXPECT_FALSE(play.Shows("Mind"));

    play.TapAnywhere();
    EXPECT_TRUE(play.Shows("Mind the goal."));
    EXPECT_EQ(Scene::Current().Find("catFace")->Get<Image>()->sprite, Picture("talk_cat_wink"));
    EXPECT_TRUE(Scene::Current().Find("spotlight"));

    play.Tap(play.PointOf({0, 0}));
    play.Wait(2);
    EXPECT_TRUE(play.IsAwaitingMove()) << "no tap of the talk may reach the board";
    EXPECT_EQ(play.mode(), Mode::None);
    EXPECT_FALSE(Scene::Current().Find("spotlight"));
}

TEST(Title, AHiddenSequenceMayHaveOtherInputsBetweenButMustBeRecentAndWhole) {
    using enum Qento::Ctrl::Trg;
    FrontPlay play;
    const auto title = TitleCanvas::Instance();
    const auto give = [&](std::span<const TitleCanvas::Trg> codes) {
        for (const auto code : codes) {
            title->AddCommand(code);
            // A second code in the same frame has to be dropped, so TrgStart must not turn up in
            // the queue.
            title->AddCommand(TrgStart);
            play.Step();
        }
    };

    play.Press(Key::Left);
    play.Press(Key::Up);
    play.Click("AppVersion");
    // The queue holds Left, Up and Enter here. Up before Left is out of order, while Left and
    // Enter match with Up between them.
    EXPECT_FALSE(title->isCheckCommand(std::array{TrgUp, TrgLeft}));
    EXPECT_TRUE(title->isCheckCommand(std::array{TrgLeft, TrgEnter}));
    EXPECT_FALSE(title->isCheckCommand(std::array{TrgLeft})) << "a match uses up the queue";

    // Fifteen later codes leave the sequence recent enough, sixteen do not. What the first round
    // leaves in the queue does not disturb the second, as other codes may stand before a match.
    for (const auto [later, matches] : {std::pair{16, false}, {15, true}}) {
        give(TitleCanvas::orvelCommand);
        give(std::vector(later, TrgCancel));
        EXPECT_FALSE(title->isCheckCommand(std::array{TrgStart})) << "one code a frame";
        EXPECT_EQ(title->isCheckCommand(TitleCanvas::orvelCommand), matches) << later;
    }
}

TEST(TutorialPages, TheyTurnByButtonAndKeyAndEndInPlay) {
    FrontPlay play;
    play.EnterStage();
    // Changes the name in the manager's own level data, since the pages depend on it, and then
    // enters the tutorial state directly.
    const auto open = [&](const char* levelName) {
        LevelDesignManager::Instance()->GetLevelData(play.levelId())->levelName = levelName;
        PuzzleMain::Instance()->State(PuzzleMain::GameState::TutorialStart);
        play.Wait(1);
    };

    open("tutorial_01");
    EXPECT_TRUE(play.Shows("1/4"));
    EXPECT_FALSE(play.CanReach("Prev"));
    // On page 1 this button leaves the pages open. Further down it ends them from page 3, once
    // page 4 has been shown.
    play.Choose("btn_Decide");
    play.Choose("Next");
    play.PressKey(Key::Right);
    play.PressKey(Key::Right);
    EXPECT_TRUE(play.Shows("4/4"));
    EXPECT_FALSE(play.CanReach("Next"));
    play.PressKey(Key::Left);
    EXPECT_TRUE(play.Shows("3/4"));
    play.Choose("btn_Decide");
    EXPECT_TRUE(play.IsAwaitingMove());

    // A name without a number has no pages: the counter reads 1/0, and the button goes straight on
    // to play.
    open("no number");
    EXPECT_TRUE(play.Shows("1/0"));
    play.Choose("btn_Decide");
    EXPECT_TRUE(play.IsAwaitingMove());
}

TEST(DeveloperMenus, TheStageListLeadsToAnyLevelAndTheLocalLoadNeedsASave) {
    EXPECT_FALSE(FrontPlay().CanReach("GoDevelop"));
    FrontPlay play({.isDev = true});
    play.Choose("GoDevelop");
    // What shows, and what a touch can reach.
    const auto screen = [&play] {
        std::vector<std::string> seen;
        for (const Label* label : Scene::Current().FindAll<Label>())
            if (label->object().IsActive()) seen.push_back(label->object().Path() + ": " + label->text);
        for (const auto& control : play.Controls()) seen.push_back(control.path);
        return seen;
    };
    const auto before = screen();
    play.Choose("LoadSave/Save");
    play.Choose("LoadSave/Load");
    EXPECT_EQ(screen(), before) << "the cloud buttons change nothing";
    EXPECT_EQ(play.log.Count("SaveButton - Done") + play.log.Count("Click Load Btn"), 2);
    EXPECT_FALSE(Registered<SheetClient>::Instance()) << "no screen calls the spreadsheet";
    // Nothing has been saved locally yet, so this load has to fail. The one after the save
    // succeeds and leads back to the Attention screen, from where the developer menu must be
    // opened again.
    play.Choose("LocalLoadSave/Load");
    EXPECT_TRUE(play.Shows("ロード失敗"));
    play.Choose("LocalLoadSave/Save");
    play.Click("LocalLoadSave/Load");
    play.Wait(1.5f);
    EXPECT_EQ(play.mode(), Mode::Attention);

    play.TapAnywhere();
    play.Choose("GoDevelop");
    play.Choose("StageSelect");
    play.Choose("Cancel");
    play.Choose("StageSelect");
    // Entries count from 1 and the id list from 0, so entry 3 is index 2. Choosing it ends in the
    // preview, not in play.
    play.Click("StageEntry#3");
    play.Settle();
    EXPECT_EQ(play.levelId(), LevelDesignManager::Instance()->GetLevelIds(false, "").at(2));
    EXPECT_EQ(PuzzleMain::Instance()->State(), PuzzleMain::GameState::StagePreview);
}

TEST(DeveloperMenus, ASaveThatDoesNotReachTheDiskSaysSo) {
    // Set takes a value without complaint, so the false from Flush is the one sign that the save
    // has failed. Get finds nothing, as on a first start.
    struct FullDisk : SettingsStore {
        std::optional<std::string> Get(const std::string&) const override { return {}; }
        void Set(const std::string&, std::string) override {}
        void Remove(const std::string&) override {}
        bool Flush() override { return false; }
    };
    FrontPlay play({.isDev = true, .store = std::make_shared<FullDisk>()});
    play.Choose("GoDevelop");
    play.Choose("LocalLoadSave/Save");
    EXPECT_TRUE(play.Shows("セーブ失敗"));
}

}  // namespace
}  // namespace hx
