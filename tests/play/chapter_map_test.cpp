#include "data/game_env.h"
#include "data/level_design_manager.h"
#include "data/master_manager.h"
#include "engine/draw/line_renderer.h"
#include "engine/ui/image.h"
#include "flow/front_canvas.h"
#include "flow/screens/chapter_canvas.h"
#include "flow/screens/stage_preview_window.h"
#include "framework/number.h"
#include "play/map_play.h"
#include "stage/deck_manager.h"

namespace hx {
namespace {

using testing::ElementsAre;

int NumberAt(const MapPlay& play, std::string_view path) { return play.Shown(path).Get<Number>().value; }

// The picture in each colour's slot of the preview's front page, or nothing.
std::vector<std::string> DeckIcons(const MapPlay& play) {
    std::vector<std::string> names;
    for (const auto& icon : play.Shown("StagePreview").Get<StagePreviewWindow>().deckUnits) {
        names.push_back(icon->object().IsActive() ? icon->sprite.name() : "");
    }
    return names;
}

TEST(ChapterMap, ShowsWhatIsClearedOpenAndLocked) {
    MapPlay play([] { MapPlay::ClearStages(1, 2); });
    EXPECT_TRUE(play.CanReach("stage01/stagetile/clear"));
    EXPECT_TRUE(play.CanReach("stage02/stagetile/unclear"));
    EXPECT_NO_THROW(play.Shown("stage01/rating/rating2"));
    EXPECT_EQ(NumberAt(play, "Stars/Fraction/Part"), 2);
    EXPECT_EQ(play.TextOf("Heading/Ribbon/Label"), MapPlay::Chapter(0).chapterName.en);
    const int stages = std::ssize(MapPlay::Chapter(0).GetLevelNumbers());
    const auto lines = play.Shown("Markers")->GetAllBelow<LineRenderer>();
    EXPECT_EQ(std::ranges::count_if(lines, [](const auto& line) { return line->IsEnabled(); }), stages - 1);
}

TEST(ChapterMap, CountsDownUntilAllHeartsAreBack) {
    MapPlay play;
    EXPECT_EQ(play.TextOf("Hearts/Time"), "Full");
    EXPECT_FALSE(play.CanReach("AddHearts"));

    MapPlay::player().DecStamina(3);
    play.AdvanceClock(30);
    play.Step(2);
    EXPECT_EQ(NumberAt(play, "Hearts/Icon/Number"), 2);
    EXPECT_THAT(play.TextOf("Hearts/Time"), testing::MatchesRegex("14:(29|30)"));
    EXPECT_TRUE(play.CanReach("AddHearts"));

    MapPlay::player().StartStaminaInfinityTimer(3724);
    play.Step(2);
    EXPECT_TRUE(play.Shown("Hearts/Icon/Number").Get<Number>().isInfinity());
    EXPECT_EQ(play.TextOf("Hearts/Time"), "1:02:03");
}

TEST(ChapterMap, TheListLeadsToOpenChaptersOnly) {
    MapPlay play([] { MapPlay::ClearStages(MapPlay::Chapter(0).endLevel); });
    const Ref<ChapterCanvas> woods = FrontCanvas::Instance()->GetChapterCanvasInstance();
    play.Choose("Chapters");
    EXPECT_NO_THROW(play.Shown("Chapter1/Face/card/Picture/map_pin"));
    EXPECT_FALSE(play.CanReach("Chapter3"));

    play.Choose("Chapter2");
    EXPECT_FALSE(woods);
    EXPECT_EQ(GameEnv::Instance()->numLevelId, MapPlay::StageId(MapPlay::Chapter(1).startLevel));
    EXPECT_EQ(play.TextOf("Heading/Ribbon/Label"), MapPlay::Chapter(1).chapterName.en);
    EXPECT_TRUE(play.CanReach("chapter_2/Chapter_Scene/Content/Stages/stage01/stagetile/unclear"));
    play.Choose("Chapters");
    EXPECT_NO_THROW(play.Shown("Chapter2/Face/card/Picture/map_pin"));
    EXPECT_ANY_THROW(play.Shown("Chapter1/Face/card/Picture/map_pin"));
}

TEST(ChapterMap, EveryWindowHoldsAllTouchesAndHasAWayOutInEveryShape) {
    MapPlay play;
    for (const glm::ivec2 size : {glm::ivec2{720, 1280}, {720, 1560}, {900, 1200}, {1280, 960}, {1472, 828}}) {
        play.engine().screen.Resize(size);
        play.Settle();
        for (const auto& [opener, window] : {std::pair{"Chapters", "ChapterList"},
                                             {"Characters", "UnitSelect"},
                                             {"Achievements", "AchievementList"},
                                             {"Record", "PlayerStatus"},
                                             {"stage01/stagetile/unclear", "StagePreview"}}) {
            SCOPED_TRACE(Format("{0} at {1}x{2}", window, size.x, size.y));
            play.Choose(opener);
            for (const auto& control : play.Controls()) EXPECT_THAT(control.path, testing::HasSubstr(window));
            play.Choose("Close");
            EXPECT_TRUE(play.CanReach("Options"));
        }
    }
}

TEST(StagePreview, TurnsToOpenNeighboursAndPlaysTheOneInView) {
    MapPlay play([] { MapPlay::ClearStages(1); });
    play.Choose("stage01/stagetile/clear");
    EXPECT_EQ(NumberAt(play, "Front/Ribbon/Number"), 1);
    EXPECT_NO_THROW(play.Shown("Front/rating3"));
    EXPECT_FALSE(play.CanReach("Prev"));

    play.Choose("Next");
    EXPECT_EQ(NumberAt(play, "Back/Ribbon/Number"), 2);
    EXPECT_ANY_THROW(play.Shown("Book/Front"));
    EXPECT_ANY_THROW(play.Shown("Back/rating3"));
    EXPECT_FALSE(play.CanReach("Next"));
    EXPECT_EQ(NumberAt(play, "Back/Goals/Row/Goal/Icon/Number"),
              LevelDesignManager::Instance()->GetLevelNormaVanishTargetNum(MapPlay::StageId(2), 0));

    play.Choose("Back/Play");
    EXPECT_TRUE(MapPlay::HasStage());
    EXPECT_EQ(GameEnv::Instance()->numLevelId, MapPlay::StageId(2));
}

TEST(StagePreview, ShowsTheUnitsThatEachColourIsDealt) {
    MapPlay play([] {
        LevelData& level = *LevelDesignManager::Instance()->GetLevelData(MapPlay::StageId(1));
        level.Red = level.Blue = level.Yellow = 1;
        level.Green = level.Purple = level.Orange = 0;
        level.AfterRead();
    });
    play.Equip({"Shirayuki", "Momotaro"});
    play.Choose("stage01/stagetile/unclear");
    EXPECT_THAT(DeckIcons(play), ElementsAre("unit_shirayuki.1", "", "unit_momotaro.1", "icon_random_unit", "", ""));

    play.Choose("Play");
    const auto deck = DeckManager::Instance();
    EXPECT_EQ(deck->GetUnit(Block::Color::Blue)->className, "Momotaro");
    EXPECT_EQ(deck->GetUnit(Block::Color::Green), nullptr);
}

TEST(StagePreview, OffersToRecoverUntilAHeartComesBack) {
    MapPlay play([] { MapPlay::player().DecStamina(5); });
    EXPECT_EQ(play.Shown("Hearts/Icon/Number")->children().size(), 1U) << "the heart shows its 0";
    play.Choose("stage01/stagetile/unclear");
    EXPECT_FALSE(play.CanReach("Play"));
    EXPECT_TRUE(play.CanReach("Recover"));
    play.AdvanceClock(301);
    play.Step(2);
    EXPECT_TRUE(play.CanReach("Play"));
    EXPECT_FALSE(play.CanReach("Recover"));
}

}  // namespace
}  // namespace hx
