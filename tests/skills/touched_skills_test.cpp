#include "data/master_manager.h"
#include "engine/json/json.h"
#include "engine/ui/button.h"
#include "flow/screens/hud_canvas.h"
#include "framework/collections.h"
#include "skills/skill_play.h"
#include "skills/units/cinderella.h"

namespace hx {
namespace {

using Cells = std::vector<Block::IVector2>;
using testing::ElementsAre;
using testing::HasSubstr;

void Stock(Play& play) { play.StockBoosters(1); }

Ref<Skill> Booster(const char* className) {
    for (Skill* skill : Scene::Current().FindAll<Skill>()) {
        if (skill->className == className) return skill;
    }
    return nullptr;
}

TEST(Booster, TheHammerHitsTheCellOnWhichATouchBeginsAndEnds) {
    SkillPlay play("Mermaid", {"..5"}, Stock);
    play.PickBooster("ItemHammer");
    play.DragOver(Cells{{4, 4}, {5, 4}});
    play.Step(10);
    EXPECT_TRUE(HUDCanvas::Instance()->IsSkillAvailable(Booster("ItemHammer")));

    play.TouchCell({2, 0});
    EXPECT_THAT(CellsOf(play.Watch(Booster("ItemHammer"))), ElementsAre(Play::Cell{2, 0}));
    play.Settle();
    EXPECT_FALSE(HUDCanvas::Instance()->IsSkillAvailable(Booster("ItemHammer")));
    EXPECT_EQ(play.status().GetMoves(), 20);
}

TEST(Booster, TheWandSummonsOnAPlainBlockOnly) {
    SkillPlay play("Mermaid", {"R.1.g"}, Stock);
    play.PickBooster("ItemWand");
    for (const int x : {0, 2, 4}) play.TouchCell({x, 0});
    play.Settle();
    EXPECT_THAT(play.UnitCells(), ElementsAre(Play::Cell{0, 0}, Play::Cell{4, 0}));
    EXPECT_EQ(play.UnitAt({4, 0}).color(), Block::Color::Green);
    EXPECT_EQ(play.UnitAt({4, 0}).sml(), Block::SMLType::S);
    EXPECT_TRUE(play.UnitAt({4, 0}).IsIgnition());
}

TEST(Booster, TheShuffleLeavesUnitsAndHeldBlocksWhereTheyAre) {
    SkillPlay play("Mermaid", {"R.4.[__.c].w"}, Stock);
    std::map<Play::Cell, Ref<BlockCtrl>> before;
    for (const auto& block : play.stage().BLOCKS) before[block->addr()] = block;
    play.UseBooster("ItemShuffle");

    for (const int x : {0, 2, 4, 6}) EXPECT_EQ(before.at({x, 0})->addr(), (Play::Cell{x, 0}));
    EXPECT_GT(std::ranges::count_if(before, [](const auto& was) { return was.second->addr() != was.first; }), 60);
    EXPECT_EQ(play.stage().CountMechGroup(MechGroup("Wolf")), 1);
}

// No character of the catalogue has this skill, so the green one is lent it, with a use on its button.
class CinderellaWalk : public testing::Test {
protected:
    CinderellaWalk() {
        const auto hud = HUDCanvas::Instance();
        hud->SetLSkill(skill, 1);
        play.Click(hud->LSkillButtons[1]->object().Path());
        play.RunUntilWaiting();
    }

    static void Lend(Play& play) {
        play.Equip({"Shirayuki", "Mermaid"});
        auto& unit = const_cast<UnitMaster&>(*MasterManager::Instance()->GetUnitMaster(std::string_view("Mermaid")));
        unit.className = "Cinderella";
        unit.skillData = std::make_shared<CinderellaData>();
        unit.skillData->hasTraceSkill = unit.skillData->盤面にユニット必須 = true;
    }

    SkillPlay play{"Mermaid", {"Goooo"}, Lend};
    Ref<Skill> skill = SkillPlay::LeaderSkill(Block::Color::Green);
    Ref<UnitCtrl> walker = play.UnitAt({0, 0});
};

TEST_F(CinderellaWalk, TheUnitWalksThePathAndBreaksWhatItLeavesBehind) {
    const Blocks path = BlocksAt(SkillPlay::Row(0, 5));
    play.Trace({{0, 0}, {1, 0}, {4, 0}, {3, 0}});
    EXPECT_EQ(walker->addr(), (Play::Cell{3, 0}));
    EXPECT_EQ(walker->color(), Block::Color::Green);
    EXPECT_EQ(Where(path, [](const auto& block) { return block && !block->IsKilled(); }), (Blocks{path[3], path[4]}));
}

TEST_F(CinderellaWalk, APathThatIsShortStraysOrStartsElsewhereIsDroppedAndAnotherMayBeDrawn) {
    for (const Cells& path : {Cells{{0, 0}}, Cells{{0, 0}, {1, 0}, {6, 6}}, Cells{{1, 0}, {2, 0}}}) {
        play.DragOver(path);
        play.Step(5);
        EXPECT_TRUE(skill->isAvailable());
    }
    play.Trace({{0, 0}, {1, 0}});
    EXPECT_EQ(walker->addr(), (Play::Cell{1, 0}));
}

// A unit's own skill is armed by a hit that finds it going off already, not by the hit that sets it off.
TEST(HeartSkill, AUnitWithEnoughHeartsThatIsHitWhileGoingOffSendsADwarfToKillAUnit) {
    const auto heartSkills = [](Play& p) { p.Set("isUnitHeartSkill", "true"); };
    const auto isDwarf = [](const Object& object) { return object.name.starts_with("dwarf_"); };
    {
        // The match sets the large unit off, and nothing hits it again in that link.
        Play play({.rows = {"ＲRrrr"}, .goals = {{"Block_Green", 999}}}, heartSkills);
        const Ref<UnitCtrl> large = play.UnitAt({0, 0});
        play.TapCell({2, 0});
        EXPECT_THAT(play.UnitCells(), ElementsAre(Play::Cell{0, 0}));
        EXPECT_EQ(large->heart, 2);
        EXPECT_FALSE(Scene::Current().FindIf(isDwarf));
    }

    // Both units go off when the move settles, and the small one's burst hits the large one. A unit that stays would
    // otherwise break its own block's mechs and so take that block's one hit of the link.
    Play play({.rows = {"ＲR.ggg"}, .goals = {{"Block_Green", 999}}}, heartSkills);
    play.Set("isAutoAbsorbSkill", "true");
    play.Set("isBreakUnitMech", "false");
    const Ref<UnitCtrl> large = play.UnitAt({0, 0});
    play.TouchCell({4, 0});
    play.StepUntil([&] { return Scene::Current().FindIf(isDwarf); }, "send a dwarf");
    EXPECT_EQ(large->heart, 2);
    EXPECT_EQ(Scene::Current().FindIf(isDwarf)->name, Format("dwarf_{0}_{1}", large->mx, large->my));

    play.Settle();
    play.Step(10);
    EXPECT_THAT(play.UnitCells(), testing::IsEmpty());
    EXPECT_FALSE(Scene::Current().FindIf(isDwarf));
}

// What a preview puts on the stage goes with it, and a second preview does not add to it. Of these only the bat's
// removal is the skill's own choice: the others' cancels are given, and that one is left to do nothing.
TEST(Skill, ACancelledPreviewLeavesNothingBehind) {
    const auto objects = [] {
        int count = 0;
        Scene::Current().FindIf([&](Object&) { return ++count, false; });
        return count;
    };
    for (const char* className : {"BatBomb", "Doracula", "GokuNyoibou", "CinderellaTime"}) {
        SkillPlay play(className);
        const Ref<Skill> skill = SkillPlay::LeaderSkill();
        const int before = objects();
        ASSERT_TRUE(skill->PrepareNecessary(true, nullptr)) << className;
        skill->Preview();
        play.Step(1);
        const int shown = objects();
        EXPECT_GT(shown, before) << className;
        skill->Preview();
        play.Step(1);
        EXPECT_EQ(objects(), shown) << className;
        skill->CancelPreview();
        play.Step(2);
        EXPECT_EQ(objects(), before) << className;
    }
}

TEST(SkillCatalogue, AnUnknownClassOrItsWrongDataIsRefusedByTheUnitsName) {
    const Play play({});
    for (const char* skill :
         {R"("className": "Wizard", "skillData": {})", R"("className": "Jinn", "skillData": {"unitNum": 2})",
          R"("className": "Kintaro", "skillData": {})"}) {
        const std::string unit =
            R"({"unitId": 1, "guid": "38e25298-4e7f-4693-9c5c-6f0e1cfd059f", "picture": "unit_jinn",
                                     "unitName": {"ja": "マーリン", "en": "Merlin"}, )" +
            std::string(skill) + "}";
        EXPECT_THAT([&] { Json::Read<UnitMaster>(unit, Json::Check::Strict); },
                    testing::ThrowsMessage<JsonError>(HasSubstr("Merlin")));
    }
}

}  // namespace
}  // namespace hx
