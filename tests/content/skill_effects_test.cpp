#include <gtest/gtest.h>

#include <set>

#include "data/master_manager.h"
#include "engine/scene/scene.h"
#include "skills/skill_play.h"
#include "support/listener.h"

namespace hx {
namespace {

using Names = std::vector<std::string>;

// The objects that a skill's effects are made of: its templates, and the shows that they play.
std::set<std::string> Looks() {
    std::set<std::string> names;
    Scene::Current().FindIf([&](Object& object) {
        if (object.name == "SkillShow" || object.name.starts_with("Skill_")) names.insert(object.name);
        return false;
    });
    return names;
}

struct Seen {
    std::set<std::string> looks;
    Names heard;
};

// From the skill's decision to the frame after its routine has ended.
Seen WatchTurn(Play& play, const Ref<Skill>& skill, Listener& listener) {
    play.StepUntil([&] { return skill->isDecided(); }, "decide the skill");
    listener.heard.clear();
    Seen seen;
    do {
        seen.looks.merge(Looks());
        play.Step(1);
    } while (skill && skill->isDecided());
    play.Step(1);
    seen.looks.merge(Looks());
    seen.heard = std::exchange(listener.heard, {});
    return seen;
}

struct Turn {
    const char* className;
    std::set<std::string> looks;
    Names sounds;
    std::vector<std::string> rows{};
    // For a second case of a class.
    std::string name{};
};

void PrintTo(const Turn& turn, std::ostream* out) { *out << turn.className << ' ' << turn.name; }

// Three red blocks that stand alone, and a pair.
const std::vector<std::string> someRed{"r..r..r", "", "", "", "....rr", ""};

// One use each, at the start of its mode. No mech is on the board, and the goal is one that is not, so that nothing
// else makes a sound meanwhile.
const std::vector<Turn> turns{
    {"Shirayuki", {"Skill_Shirayuki", "SkillShow"}, {"スキル_白雪姫_小人登場", "スキル_白雪姫_小人がポーズ"}},
    {"ShirayukiDivision", {"Skill_ShirayukiDivision", "SkillShow"}, {}},
    {"SnowqweenBreak", {}, {}},
    {"Bluebird", {}, {}, someRed},
    {"Hameln", {}, {}, someRed},
    {"Snowqween", {}, {}},
    {"Akazukin",
     {"Skill_Akazukin", "SkillShow"},
     {"スキル_赤ずきん_照準", "スキル_赤ずきん_猟師", "スキル_赤ずきん_命中音"}},
    {"Harisenbon", {"Skill_Harisenbon", "SkillShow"}, {"スキル_人魚姫_水中", "スキル_人魚姫_ポーズ"}},
    {"Kintaro", {"Skill_Kintaro", "SkillShow"}, {"スキル_金太郎_四股ふみ"}},
    {"King", {"Skill_King", "SkillShow"}, {"スキル_金太郎_四股ふみ"}},
    {"Jack", {"Skill_Jack", "SkillShow"}, {"スキル_ジャック"}},
    {"Jinn", {}, {}},
    {"Neko", {"Skill_Neko", "SkillShow"}, {"キラキラ移動音"}, someRed},
    // With no block of his colour left the paw only goes.
    {"Neko", {"Skill_Neko"}, {}, {}, "WithNothingToStamp"},
    {"Alice", {}, {}},
    {"Doracula", {"Skill_Doracula"}, {}, {"R...Ｇ"}},
    {"Doracula", {"Skill_Doracula"}, {}, {}, "WithNoneToBite"},
    {"Pino", {}, {}, someRed},
    {"Goku", {}, {}, someRed},
    {"Issun", {}, {}},
    // The unit that she summons comes as every summoned unit does.
    {"Kaguya", {}, {"ユニット登場音"}, {"..rrrrrr"}},
    {"PinoNose", {"Skill_PinoNose", "SkillShow"}, {"スキル_ピノキオ"}},
    {"GokuNyoibou", {"Skill_GokuNyoibou", "SkillShow"}, {}},
    {"Rapunzel", {}, {}},
    {"Momotaro", {}, {"スキル_桃太郎_犬"}},
    {"Peter", {"Skill_Peter", "SkillShow"}, {}},
    {"BatBomb", {"Skill_BatBomb"}, {}},
    {"BatUnit", {"Skill_BatUnit", "SkillShow"}, {"スキル_ドラキュラ_コウモリの群れ"}},
    // Her clock came, with its sound, when the mode was armed; it strikes only when the mode ends.
    {"CinderellaTime", {"Skill_CinderellaTime"}, {}},
    {"Matchgirl",
     {"Skill_Matchgirl", "SkillShow"},
     {"スキル_マッチ売りの少女_火がともる", "スキル_マッチ売りの少女_ピースが燃える"}},
    {"Mermaid", {}, {}},
    {"Urashima", {}, {}},
};

class SkillTurn : public testing::TestWithParam<Turn> {};

TEST_P(SkillTurn, ShowsAndSoundsWhatItsEffectDoesAndThenLeavesTheStageClear) {
    const Turn& turn = GetParam();
    const auto listener = std::make_shared<Listener>();
    SkillPlay play(turn.className, turn.rows, {}, {{"Mech_Brick", 99}}, 1, listener);
    play.TouchCell({0, Block::fieldH - 1});
    const Seen seen = WatchTurn(play, SkillPlay::LeaderSkill(), *listener);
    EXPECT_EQ(seen.looks, turn.looks);
    EXPECT_EQ(seen.heard, turn.sounds);

    play.Settle();
    play.Step(120);
    EXPECT_EQ(Looks(), turn.className == std::string("CinderellaTime") ? turn.looks : std::set<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Skill, SkillTurn, testing::ValuesIn(turns), [](const auto& info) {
    const Turn& turn = info.param;
    return turn.className + (turn.name.empty() ? "" : "_" + turn.name);
});

TEST(SkillTurn, TheHeartSkillSendsItsDwarfWithoutASound) {
    const auto listener = std::make_shared<Listener>();
    // Both units go off when the move settles, and the small one's burst hits the large one, which is armed by it.
    Play play(
        {.rows = {"ＲR.ggg"}, .goals = {{"Mech_Brick", 99}}}, [](Play& p) { p.Set("isUnitHeartSkill", "true"); }, 1,
        listener);
    play.Set("isAutoAbsorbSkill", "true");
    play.Set("isBreakUnitMech", "false");
    const Ref<Skill> skill = play.UnitAt({0, 0}).skill;
    play.TouchCell({4, 0});
    const Seen seen = WatchTurn(play, skill, *listener);
    EXPECT_EQ(seen.looks, std::set<std::string>{"Skill_HeartDwarf"});
    EXPECT_THAT(seen.heard, testing::IsEmpty());
    EXPECT_THAT(play.UnitCells(), testing::IsEmpty());
}

TEST(SkillTurn, TheBoostersShowTheirEffectsWithoutASoundOfTheirOwn) {
    // The wand's unit comes with the stage's own sound for a new unit.
    for (const auto& [booster, sounds] :
         {std::pair<std::string, Names>{"ItemHammer", {}}, {"ItemWand", {"ユニット登場音"}}}) {
        const auto listener = std::make_shared<Listener>();
        SkillPlay play("Mermaid", {"R.1.g"}, [](Play& p) { p.StockBoosters(1); }, {{"Mech_Brick", 99}}, 1, listener);
        play.PickBooster(booster);
        play.TouchCell({4, 0});
        Ref<Skill> skill;
        for (Skill* each : Scene::Current().FindAll<Skill>()) {
            if (each->className == booster) skill = each;
        }
        const Seen seen = WatchTurn(play, skill, *listener);
        EXPECT_EQ(seen.looks, (std::set<std::string>{"Skill_" + booster, "SkillShow"}));
        EXPECT_EQ(seen.heard, sounds) << booster;
    }

    // The shuffle runs as soon as it is chosen; of all that is heard then, the buttons' clicks are the window's.
    const auto listener = std::make_shared<Listener>();
    SkillPlay play("Mermaid", {"R.1.g"}, [](Play& p) { p.StockBoosters(1); }, {{"Mech_Brick", 99}}, 1, listener);
    listener->heard.clear();
    play.PickBooster("ItemShuffle");
    EXPECT_THAT(listener->heard, testing::Not(testing::Contains("シャッフル音")));
}

TEST(SkillTurn, EveryShippedClassHasACase) {
    const Play play({});
    std::set<std::string> shipped, tried;
    for (const UnitMaster* unit : MasterManager::Instance()->GetUnitMasters(true)) shipped.insert(unit->className);
    for (const Turn& turn : turns) tried.insert(turn.className);
    EXPECT_EQ(tried, shipped);
}

}  // namespace
}  // namespace hx
