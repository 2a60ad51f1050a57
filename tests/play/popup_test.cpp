/*
 * Opens the options popup from the title, the map and a running stage, and checks what it offers,
 * saves and leads to. FrontPlay drives the game through its controls and keys, and the tests then
 * ask which controls can be reached, what is shown and what was saved. Several tests stop partway
 * through an action, where the input must be held, before they let it finish. The order matters,
 * since the place from which the popup is opened decides its buttons.
 */
#include <filesystem>

#include "data/level_design_manager.h"
#include "data/master_manager.h"
#include "engine/draw/bitmap.h"
#include "engine/ui/button.h"
#include "flow/facebook_manager.h"
#include "flow/screens/popup_canvas.h"
#include "framework/aspect_manager.h"
#include "play/front_play.h"

namespace hx {
namespace {

using Mode = FrontCanvas::Mode;
using testing::UnorderedElementsAre;

std::vector<std::string> Offered(const FrontPlay& play) {
    std::vector<std::string> names;
    // The name is what follows the last slash. A path without one is kept whole, as npos + 1 is 0.
    for (const auto& control : play.Controls()) names.push_back(control.path.substr(control.path.rfind('/') + 1));
    return names;
}

TEST(Popup, ItOffersWhatSuitsThePlaceAndNothingBehindIt) {
    FrontPlay play;
    play.Choose("Config");
    // The match is exact in number too, so a control from the screen behind would fail it, and so
    // would a missing second switch.
    EXPECT_THAT(Offered(play),
                UnorderedElementsAre("Close", "Switch", "Switch", "Credits", "Privacy", "Terms", "Back"));
    play.Choose("Close");

    play.EnterMap();
    play.Choose("Options");
    EXPECT_THAT(Offered(play),
                UnorderedElementsAre("Close", "Switch", "Switch", "Credits", "Privacy", "Terms", "Exit", "Back"));
    play.Choose("Back");

    play.StartLevel(play.levelId());
    play.PressKey(Key::Escape);
    EXPECT_TRUE(play.Shows("Paused"));
    EXPECT_THAT(Offered(play), UnorderedElementsAre("Close", "Switch", "Switch", "Retire", "Back"));
    // A touch on the board while it is paused must leave no trace: after the popup closes, the
    // stage still waits for a move.
    play.TouchCell({0, 0});
    play.PressKey(Key::Escape);
    EXPECT_TRUE(play.IsAwaitingMove());

    play.StartLevel(LevelDesignManager::Instance()->GetLevelIds(true, LevelData::GroupTutorial).at(1));
    play.PressKey(Key::Escape);
    // In this tutorial level the popup has no button to retire.
    EXPECT_THAT(Offered(play), UnorderedElementsAre("Close", "Switch", "Switch", "Back"));
}

TEST(Popup, AtItsFullestItFollowsAResizedWindowWithEveryControlInReach) {
    FrontPlay play({.language = "ja", .isDev = true});
    play.EnterMap();
    play.Choose("Options");
    // Taken once at the first size and compared after each change, so a control that slips out of
    // reach in a wide, tall or small window shows up as a difference.
    const auto all = Offered(play);
    for (const glm::ivec2 size : {glm::ivec2{1472, 828}, {720, 1560}, {1280, 960}, {900, 1200}, {450, 800}}) {
        play.engine().screen.Resize(size);
        play.Step(3);
        EXPECT_EQ(Offered(play), all) << size.x << "x" << size.y;
    }
}

TEST(Popup, TheSwitchesAreSavedByClosingAndByLeavingForTheTitle) {
    FrontPlay play;
    play.EnterMap();
    play.Choose("Options");
    play.Choose("Music/Switch");
    play.Choose("Back");
    EXPECT_FALSE(play.Saved().isMusic);

    play.Choose("Options");
    play.Choose("Sound/Switch");
    // The popup is not closed first here, so leaving must save the switch by itself.
    play.Choose("Exit");
    EXPECT_EQ(play.mode(), Mode::Title);
    EXPECT_FALSE(play.Saved().isSound);
}

TEST(Popup, RetiringBreaksAHeartAndLeadsToThePreview) {
    FrontPlay play;
    play.EnterStage();
    play.PressKey(Key::Escape);
    play.Click("Retire");
    // The key comes while the retirement is under way, and must not open or close anything.
    play.Press(Key::Escape);
    play.Wait(1);
    // After a second nothing can be pressed yet. The further wait and the settling bring the
    // preview.
    EXPECT_THAT(play.Controls(), testing::IsEmpty());
    play.Wait(1.5f);
    play.Settle();
    EXPECT_TRUE(play.CanReach("Play"));
    EXPECT_EQ(play.player().GetStaminaNow(), MasterManager::Instance()->generalSettings.StaminaMax - 1);
}

TEST(Popup, TheBetaOptionsAreKeptAndCanBeRestored) {
    FrontPlay play({.isDev = true});
    play.Choose("Config");
    play.Choose("Beta");
    play.Choose("Options/Music");
    EXPECT_TRUE(play.Shows("0.50"));
    play.Choose("Hour");
    play.Choose("Close");

    // The values are read after a new launch, so they must come from what was saved and not from
    // memory.
    play.Relaunch();
    EXPECT_NEAR(play.player().fMusicVolume(), 0.5f, 0.01f);
    EXPECT_TRUE(play.player().IsStaminaInfinity());
    play.Choose("Config");
    play.Choose("Beta");
    play.Choose("Restore");
    // The volume goes from the 0.50 chosen before back to 0.80, which shows that restoring also
    // replaces saved values.
    EXPECT_TRUE(play.Shows("0.80"));
}

TEST(Popup, TheDeveloperRowStepsThroughTheLevelsAndSharesThePictureItTook) {
    FrontPlay play({.isDev = true});
    play.EnterStage();
    play.PressKey(Key::Escape);
    play.Click("Share");
    play.Step(2);
    // The popup is out of the way while the picture is taken, and stays so until the capture is
    // done.
    EXPECT_FALSE(PopupCanvas::Instance()->IsOpen());
    EXPECT_FALSE(play.CanReach("ConfigPanel"));
    play.Wait(2);
    ASSERT_THAT(play.opened(), testing::ElementsAre(testing::MatchesRegex(".*/[0-9]{8}-[0-9]{6}-720x1280.png")));
    // The size in the file's name has to agree with that of the picture itself.
    EXPECT_EQ(Bitmap::ReadPng(play.opened()[0]).size, glm::ivec2(720, 1280));

    // Worked out before the button is pressed, as the current level changes with it.
    const int next = LevelDesignManager::Instance()->GetNextLevelIdLoop(play.levelId(), false);
    play.Choose("DevPopup/Next");
    EXPECT_EQ(play.levelId(), next);
    EXPECT_EQ(play.mode(), Mode::ChapterMapUI);
}

TEST(Popup, TheShareLeavesTheInputAsItFoundIt) {
    FrontPlay play({.isDev = true});
    play.EnterStage();
    play.PressKey(Key::Escape);
    const Node row = Node(PopupCanvas::Instance()->object()).Find("ConfigCopy/DevPopup");
    // The stopped case comes last because nothing in the loop starts the input again.
    for (const bool isStopped : {false, true}) {
        if (isStopped) {
            AspectManager::Instance()->StopEventSystem();
            // With the input stopped no click can reach the button, so its handler is called
            // directly.
            row.Find("Share").Get<Button>().onClick();
        } else {
            play.Click("Share");
        }
        play.Step(2);
        EXPECT_EQ(play.Controls().empty(), isStopped) << "during the capture";
        play.Wait(2);
        EXPECT_TRUE(PopupCanvas::Instance()->IsOpen());
        // The capture stops the input for a while, but must give it back just when it was running
        // before.
        EXPECT_EQ(play.Controls().empty(), isStopped) << "after the share";
    }
    EXPECT_EQ(play.opened().size(), 2);
}

TEST(Popup, SignInIsOfferedOnlyWhenSwitchedOnAndHoldsTheInputUntilItIsAnswered) {
    FrontPlay play;
    // While sign-in is disabled the call reports false and starts nothing that the test would have
    // to answer.
    EXPECT_FALSE(FacebookManager::FacebookLoginLogout());
    FacebookManager::Instance()->facebookDisable = false;
    play.Choose("Config");
    play.Choose("SignIn");
    EXPECT_THAT(play.Controls(), testing::IsEmpty());
    // The test gives the answer itself. Until then the game waits with no control in reach, and a
    // cancelled sign-in has to free the input as well.
    FacebookManager::Instance()->lastResult = FacebookManager::LastResult::Canceled;
    play.Settle();
    EXPECT_TRUE(play.CanReach("Back"));
}

}  // namespace
}  // namespace hx
