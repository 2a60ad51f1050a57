/*
 * Opens the chapter map in a simulated game and checks it as a player would find it: which
 * controls can be reached, what they show, and where a tap leads. Progress is written in the
 * callback given to MapPlay, and from then on the tests act by control paths through Choose,
 * CanReach and Shown; Shown throws when nothing at the path is shown, which several tests use to
 * prove absence. The longest test scrolls each map on many screen shapes and collects the nodes
 * seen whole, with ShownBounds supplying the rectangles it compares.
 */
#include "data/data_asset_loader.h"
#include "data/game_env.h"
#include "data/level_design_manager.h"
#include "data/master_manager.h"
#include "engine/draw/line_renderer.h"
#include "engine/scene/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "flow/front_canvas.h"
#include "flow/screens/chapter_canvas.h"
#include "flow/screens/chapter_map_ui_canvas.h"
#include "flow/screens/select_stage_button.h"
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
        // A hidden slot gives an empty name instead of being skipped, so that the place in the
        // result still tells the colour.
        names.push_back(icon->object().IsActive() ? icon->sprite.name() : "");
    }
    return names;
}

// The world rectangle of all that shows of an object and below it, leaving out what `isLeftOut` names.
Rect ShownBounds(const Object& top, const std::function<bool(const Object&)>& isLeftOut = {}) {
    // The bounds start inside out, so that the first rectangle sets both corners. If nothing shows
    // they are returned that way.
    Rect bounds{Vec2(1e9f), Vec2(-1e9f)};
    for (const auto& drawable : top.GetAllBelow<Drawable>()) {
        const Object& object = drawable->object();
        // A TouchArea counts as a Drawable but is left out, since a node or control would
        // otherwise seem as large as the area it can be touched in.
        if (!object.IsActive() || !drawable->IsEnabled() || dynamic_cast<const TouchArea*>(drawable.Get())) continue;
        if (isLeftOut && isLeftOut(object)) continue;
        const Rect rect = object.WorldBounds();
        // An empty rectangle covers nothing, yet its position would still stretch the bounds.
        if (rect.IsEmpty()) continue;
        bounds = {glm::min(bounds.min, rect.min), glm::max(bounds.max, rect.max)};
    }
    return bounds;
}

// Every level of both groups is cleared but the last stage of each chapter, which is open: so that every node is a
// button, the lowest with its stars and the highest with the player's pin.
void ClearAllButTheLastOfEachChapter() {
    const auto levels = LevelDesignManager::Instance();
    for (ChapterGroupData& group : DataAssetLoader::GetChapterGroupDatas()) {
        for (const ChapterData& chapter : group.chapters) {
            for (const int number : chapter.GetLevelNumbers()) {
                // Level numbers count within a group, so the group's name is needed to get from a
                // number to the level's id, and from there to the guid under which progress is
                // kept.
                const SerializableGuid guid =
                    levels->GetLevelGuid(levels->GetLevelNumber2LevelIdInGroup(number, group.levelGroupName));
                MapPlay::player().UnlockLevel(guid);
                if (number != chapter.endLevel) MapPlay::player().SetClearInfo(guid, true, 3, 1000, false);
            }
        }
    }
}

void OpenTheFirstOfEachChapter() {
    const auto levels = LevelDesignManager::Instance();
    for (ChapterGroupData& group : DataAssetLoader::GetChapterGroupDatas()) {
        for (const ChapterData& chapter : group.chapters) {
            const int id = levels->GetLevelNumber2LevelIdInGroup(chapter.startLevel, group.levelGroupName);
            MapPlay::player().UnlockLevel(levels->GetLevelGuid(id));
        }
    }
}

// Turns the wheel over the map from its foot to its top, and expects each node to be seen whole, out from under the
// screen's controls, at some stop on the way; and an open node to be reached by a tap at its centre there.
void ExpectEveryNodeInSightOnce(MapPlay& play) {
    const Ref<ChapterCanvas> map = FrontCanvas::Instance()->GetChapterCanvasInstance();
    const Object& overlay = ChapterMapUICanvas::Instance()->object();
    const Object& content = *map->Chapter_Scene->content;
    const Camera& camera = *Camera::Main();
    const auto turnWheel = [&](float notches) {
        // The pointer is put in the middle of the screen first, so that the wheel turns over the
        // map.
        play.Move(Vec2(play.engine().screen.Size()) / 2.0f);
        play.engine().input.Push(Input::Wheel{{0, notches}});
        // The steps come before the wait because the shift may still be zero until the wheel has
        // been handled, and the wait would then end before the map had moved.
        play.Step(2);
        play.StepUntil([&] { return content.shift == Vec2{}; }, "the map comes to rest");
    };
    const auto isTappedAtItsCentre = [&](const Object& node, const std::vector<MapPlay::Control>& controls) {
        return std::ranges::any_of(controls, [&](const MapPlay::Control& control) {
            // Under an open node the control is one of the states of its tile, such as
            // stagetile/clear or stagetile/unclear, so the path is matched up to there and the
            // rest names the tile whose centre is wanted.
            if (!control.path.starts_with(node.Path() + "/stagetile/")) return false;
            const Rect tile = node.Find(control.path.substr(node.Path().size() + 1))->WorldBounds();
            // The world point is flipped into the coordinates that control points use, and the two
            // may differ by less than a pixel.
            return glm::distance(control.point, play.Flipped(camera.WorldToScreen(tile.Centre()))) < 1;
        });
    };

    const auto& stages = map->GetStageButtons();
    std::vector<bool> isSeen(stages.size());
    turnWheel(-100);
    // NaN differs from any position, so the foot of the map is looked at too. After that the map
    // goes up one notch at a time, and the loop ends when a notch no longer moves it.
    for (float last = std::nanf(""); last != content.position.y; turnWheel(1)) {
        last = content.position.y;
        std::vector<Rect> covers;
        // Each part of the overlay has a rectangle of its own. A single one around them all would
        // also cover the free map between, and no node could pass.
        for (const Object* part : overlay.children()) {
            if (part->IsActive()) covers.push_back(ShownBounds(*part));
        }
        const auto controls = play.Controls();
        for (size_t i = 0; i < stages.size(); ++i) {
            const Object& node = stages[i]->object();
            if (!node.IsActive()) continue;
            const Rect whole = ShownBounds(node);
            // A node is wholly in view if cutting it to the camera's rectangle changes nothing.
            const bool isInView = whole.Intersection(camera.WorldRect()) == whole;
            const bool isClear =
                std::ranges::none_of(covers, [&](const Rect& cover) { return !whole.Intersection(cover).IsEmpty(); });
            const bool isOpen = !node.Find("stagetile/cantselect")->IsActive();
            // Being in view, uncovered and tappable must hold at the same stop, but different
            // nodes may pass at different stops. A locked node need only be seen.
            if (isInView && isClear && (!isOpen || isTappedAtItsCentre(node, controls))) isSeen[i] = true;
        }
    }
    for (size_t i = 0; i < stages.size(); ++i) {
        if (stages[i]->object().IsActive()) EXPECT_TRUE(isSeen[i]) << stages[i]->object().name;
    }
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
    // A row of nodes has one line fewer than nodes: five stages would be joined by four.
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
    // Three hearts are missing at five minutes each, which makes 15:00, and 30 seconds have gone.
    // The clock thus counts to the last heart and not to the next. A second may pass while
    // stepping, hence 14:29 as well.
    EXPECT_THAT(play.TextOf("Hearts/Time"), testing::MatchesRegex("14:(29|30)"));
    EXPECT_TRUE(play.CanReach("AddHearts"));

    MapPlay::player().StartStaminaInfinityTimer(3724);
    play.Step(2);
    EXPECT_TRUE(play.Shown("Hearts/Icon/Number").Get<Number>().isInfinity());
    // 3724 seconds are 1:02:04, and a moment later the clock is already in the second below.
    EXPECT_EQ(play.TextOf("Hearts/Time"), "1:02:03");
}

TEST(ChapterMap, TheListLeadsToOpenChaptersOnly) {
    // Clearing the first chapter up to its last level opens the second but not the third.
    MapPlay play([] { MapPlay::ClearStages(MapPlay::Chapter(0).endLevel); });
    const Ref<ChapterCanvas> woods = FrontCanvas::Instance()->GetChapterCanvasInstance();
    play.Choose("Chapters");
    EXPECT_NO_THROW(play.Shown("Chapter1/Face/card/Picture/map_pin"));
    EXPECT_FALSE(play.CanReach("Chapter3"));

    play.Choose("Chapter2");
    // Choosing another chapter destroys the old map, so the Ref to it turns false.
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
            // While a window is open, each control that can be reached must lie inside it; a path
            // without the window's name means that touches get through to the map behind.
            for (const auto& control : play.Controls()) EXPECT_THAT(control.path, testing::HasSubstr(window));
            play.Choose("Close");
            // Options belongs to the map, so reaching it again shows that the window has really
            // gone.
            EXPECT_TRUE(play.CanReach("Options"));
        }
    }
}

// Scrolled from its foot to its top, each map shows every node whole at some point, its glow and the player's pin
// included, clear of the heading, the counters and the menu; and a tap at the centre of an open node reaches it.
TEST(ChapterMap, EveryNodeCanBeSeenWholeAndTappedInEveryShape) {
    // With only the first stages open, the lowest node glows; with all but the last cleared, the highest does.
    for (const auto& progress : {OpenTheFirstOfEachChapter, ClearAllButTheLastOfEachChapter}) {
        // Each kind of progress gets a game of its own, and all the screen shapes and chapters are
        // then tried within it.
        MapPlay play(progress);
        for (const glm::ivec2 size : {glm::ivec2{450, 800},
                                      {720, 1280},
                                      {1080, 2340},
                                      {1080, 1800},
                                      {1200, 1920},
                                      {1536, 2048},
                                      {1280, 720},
                                      {2400, 1080},
                                      {2048, 1536},
                                      {1000, 1000}}) {
            play.engine().screen.Resize(size);
            play.Settle();
            for (const ChapterGroupData& group : DataAssetLoader::GetChapterGroupDatas()) {
                for (const ChapterData& chapter : group.chapters) {
                    SCOPED_TRACE(Format("{0} at {1}x{2}", chapter.chapterCanvasTemplate.name, size.x, size.y));
                    ChapterMapUICanvas::Instance()->JumpChapter(chapter);
                    play.Settle();
                    ExpectEveryNodeInSightOnce(play);
                }
            }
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
    // Turning the page swaps the two sides of the book: stage 2 appears on the back while the
    // front is no longer shown. The back has no rating, as stage 2 has not been cleared.
    EXPECT_EQ(NumberAt(play, "Back/Ribbon/Number"), 2);
    EXPECT_ANY_THROW(play.Shown("Book/Front"));
    EXPECT_ANY_THROW(play.Shown("Back/rating3"));
    // Clearing stage 1 opens stage 2 and no more, so there is no page to turn to after it, just as
    // there was none before stage 1.
    EXPECT_FALSE(play.CanReach("Next"));
    EXPECT_EQ(NumberAt(play, "Back/Goals/Row/Goal/Icon/Number"),
              LevelDesignManager::Instance()->GetLevelNormaVanishTargetNum(MapPlay::StageId(2), 0));

    play.Choose("Back/Play");
    EXPECT_TRUE(MapPlay::HasStage());
    // Play must start the stage on the page in view, not stage 1, from which the preview was
    // opened.
    EXPECT_EQ(GameEnv::Instance()->numLevelId, MapPlay::StageId(2));
}

TEST(StagePreview, ShowsTheUnitsThatEachColourIsDealt) {
    MapPlay play([] {
        LevelData& level = *LevelDesignManager::Instance()->GetLevelData(MapPlay::StageId(1));
        level.Red = level.Blue = level.Yellow = 1;
        level.Green = level.Purple = level.Orange = 0;
        // This runs after the colours are set, so that whatever it works out from the level sees
        // the new values.
        level.AfterRead();
    });
    play.Equip({"Shirayuki", "Momotaro"});
    play.Choose("stage01/stagetile/unclear");
    // Three colours are dealt but only two units are equipped, so the third dealt slot shows the
    // random unit's icon. The slots of the three colours that are not dealt stay empty.
    EXPECT_THAT(DeckIcons(play), ElementsAre("unit_shirayuki.1", "", "unit_momotaro.1", "icon_random_unit", "", ""));

    play.Choose("Play");
    const auto deck = DeckManager::Instance();
    EXPECT_EQ(deck->GetUnit(Block::Color::Blue)->className, "Momotaro");
    // The deck agrees with the preview: a colour that is not dealt has no unit at all, rather than
    // one that is merely not shown.
    EXPECT_EQ(deck->GetUnit(Block::Color::Green), nullptr);
}

TEST(StagePreview, OffersToRecoverUntilAHeartComesBack) {
    MapPlay play([] { MapPlay::player().DecStamina(5); });
    // At zero the number must still have one glyph, so that the heart does not look blank.
    EXPECT_EQ(play.Shown("Hearts/Icon/Number")->children().size(), 1U) << "the heart shows its 0";
    play.Choose("stage01/stagetile/unclear");
    EXPECT_FALSE(play.CanReach("Play"));
    EXPECT_TRUE(play.CanReach("Recover"));
    // A heart takes five minutes to come back, and 301 seconds are just past that. One heart is
    // enough to offer Play in place of Recover.
    play.AdvanceClock(301);
    play.Step(2);
    EXPECT_TRUE(play.CanReach("Play"));
    EXPECT_FALSE(play.CanReach("Recover"));
}

}  // namespace
}  // namespace hx
