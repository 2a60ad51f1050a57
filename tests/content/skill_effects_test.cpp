#include <gtest/gtest.h>

#include <set>

#include "data/master_manager.h"
#include "engine/scene/scene.h"
#include "framework/collections.h"
#include "skills/skill_play.h"
#include "support/listener.h"

namespace hx {
namespace {

using Names = std::vector<std::string>;
// The objects that came up, one name for each.
using Shows = std::multiset<std::string>;

// The objects that a skill's effects are made of: its templates, and the shows that they play.
bool IsShow(const Object& object) { return object.name == "SkillShow" || object.name.starts_with("Skill_"); }

Shows ShowsLeft() {
    Shows left;
    Scene::Current().FindIf([&](Object& object) {
        if (IsShow(object)) left.insert(object.name);
        return false;
    });
    return left;
}

struct Seen {
    Shows shows;
    Names heard;
};

// Looks at the stage in every frame while it settles. It counts each object of a show that comes up, so that a second
// one of a kind is seen, and hears all from the frame in which the skill is armed. With the music it hears each move
// from its touch instead, and notes the frame in which the mode ends: the music is to change then, and not only when
// the player's turn comes back.
class Watch {
public:
    Watch(Play& play, Ref<Skill> skill, Listener& listener, bool withMusic)
        : play(play), skill(std::move(skill)), listener(listener), withMusic(withMusic) {
        job = play.stage().EveryFrame([this] { Look(); });
    }
    ~Watch() { job.Stop(); }

    // The move has been touched, or whatever arms the skill has been set off.
    Seen UntilSettled() {
        play.Settle();
        Look();
        Seen seen = std::exchange(this->seen, {});
        seen.heard = std::exchange(listener.heard, {});
        if (!withMusic) std::erase_if(seen.heard, Listener::IsMusic);
        isArmed = false;
        return seen;
    }

private:
    void Look() {
        Scene::Current().FindIf([&](Object& object) {
            if (IsShow(object) && !Contains(known, Ref<Object>(object))) {
                known.emplace_back(object);
                seen.shows.insert(object.name);
            }
            return false;
        });
        isArmed = isArmed || skill->isLocked() || skill->isDecided();
        if (!isArmed && !withMusic) listener.heard.clear();
        const bool wasInMode = std::exchange(isInMode, play.stage().IsActivatedModeSkill());
        if (withMusic && wasInMode && !isInMode) listener.heard.emplace_back("(the mode ends)");
    }

    Play& play;
    Ref<Skill> skill;
    Listener& listener;
    const bool withMusic;
    Job job;
    std::vector<Ref<Object>> known;
    Seen seen;
    bool isArmed = false;
    bool isInMode = false;
};

// What one move shows and sounds, from the arming of its skill until the stage waits for the next.
struct Turn {
    Shows shows;
    Names sounds;
};

struct Case {
    const char* className;
    // From the first move of the mode on.
    std::vector<Turn> turns;
    std::vector<std::string> rows{};
    // For a second case of a class.
    std::string name{};
    // Hears each move from its touch, with the music.
    bool withMusic = false;
};

void PrintTo(const Case& test, std::ostream* out) { *out << test.className << ' ' << test.name; }

// Three red blocks that stand alone, and a pair.
const std::vector<std::string> someRed{"r..r..r", "", "", "", "....rr", ""};

// The stage starts the mode, and every later move makes it go on. No mech is on the board, and the goal is one that is
// not, so that nothing else makes a sound meanwhile.
const std::vector<Case> cases{
    // The mode comes with its music, a sound and a voice, and the game music comes back when it ends. The first fall
    // makes a group that could start a mode, and the stage marks it with a sound; the pheasant hits the unit that the
    // move has just summoned on the top row, and it goes off.
    {"Momotaro",
     {{{},
       {"ユニット登場音", "-gameBgm", "+skillBgm", "スキル発動音", "スキル発動音声", "スキル_桃太郎_犬",
        "スキルリーチ音"}},
      {{}, {"ユニット登場音", "スキル_桃太郎_キジ", "ユニットマッチ音s_1"}},
      {{},
       {"ユニット登場音", "スキル_桃太郎_サル", "スキル_桃太郎_桃太郎", "-skillBgm", "(the mode ends)", "+gameBgm"}}},
     {},
     "",
     true},
    {"Shirayuki", {{{"Skill_Shirayuki", "SkillShow"}, {"スキル_白雪姫_小人登場", "スキル_白雪姫_小人がポーズ"}}}},
    {"ShirayukiDivision", {{{"Skill_ShirayukiDivision", "SkillShow"}, {}}}},
    {"SnowqweenBreak", {{}}},
    {"Bluebird", {{}}, someRed},
    {"Hameln", {{}}, someRed},
    {"Snowqween", {{}}},
    {"Akazukin",
     {{{"Skill_Akazukin", "SkillShow"}, {"スキル_赤ずきん_照準", "スキル_赤ずきん_猟師", "スキル_赤ずきん_命中音"}}}},
    {"Harisenbon", {{{"Skill_Harisenbon", "SkillShow"}, {"スキル_人魚姫_水中", "スキル_人魚姫_ポーズ"}}}},
    // The fall after the stomp makes a group that could start a mode.
    {"Kintaro", {{{"Skill_Kintaro", "SkillShow"}, {"スキル_金太郎_四股ふみ", "スキルリーチ音"}}}},
    {"King", {{{"Skill_King", "SkillShow"}, {"スキル_金太郎_四股ふみ"}}}},
    {"Jack", {{{"Skill_Jack", "SkillShow"}, {"スキル_ジャック"}}}},
    {"Jinn", {{}}},
    {"Neko", {{{"Skill_Neko", "SkillShow"}, {"キラキラ移動音"}}}, someRed},
    // With no block of his colour left the paw only goes.
    {"Neko", {{{"Skill_Neko"}, {}}}, {}, "WithNothingToStamp"},
    {"Alice", {{}}},
    {"Doracula", {{{"Skill_Doracula"}, {}}}, {"R...Ｇ"}},
    {"Doracula", {{{"Skill_Doracula"}, {}}}, {}, "WithNoneToBite"},
    {"Pino", {{}}, someRed},
    {"Goku", {{}}, someRed},
    {"Issun", {{}}},
    // The unit that she summons comes as every summoned unit does.
    {"Kaguya", {{{}, {"ユニット登場音"}}}, {"..rrrrrr"}},
    {"PinoNose", {{{"Skill_PinoNose", "SkillShow"}, {"スキル_ピノキオ"}}}},
    {"GokuNyoibou", {{{"Skill_GokuNyoibou", "SkillShow"}, {}}}},
    {"Rapunzel", {{}}},
    {"Peter", {{{"Skill_Peter", "SkillShow"}, {}}}},
    {"BatBomb", {{{"Skill_BatBomb"}, {}}}},
    {"BatUnit", {{{"Skill_BatUnit", "SkillShow"}, {"スキル_ドラキュラ_コウモリの群れ"}}}},
    // Her clock comes when the mode is armed, stays from move to move, and strikes in a show of its own when the mode
    // ends. Before that the green units of the last moves match.
    {"CinderellaTime",
     {{{"Skill_CinderellaTime"}, {"スキル_シンデレラ_大時計"}},
      {},
      {},
      {},
      {{"SkillShow"}, {"ユニットマッチ音s_1", "ユニットマッチ時の星エフェクト", "スキル_シンデレラ_鐘の音"}}}},
    {"Matchgirl",
     {{{"Skill_Matchgirl", "SkillShow"},
       {"スキル_マッチ売りの少女_火がともる", "スキル_マッチ売りの少女_ピースが燃える"}}}},
    {"Mermaid", {{}}},
    {"Urashima", {{}}},
};

// Two rows of orange under the top one, which no skill here takes whole, leave a group to touch, so that the stage is
// not shuffled.
std::vector<std::string> WithGroupLeft(std::vector<std::string> rows) {
    rows.insert(rows.begin(), Block::fieldH - 1 - rows.size(), "");
    rows[0] = rows[1] = "...oo";
    return rows;
}

class SkillTurn : public testing::TestWithParam<Case> {};

TEST_P(SkillTurn, ShowsAndSoundsWhatItsEffectDoesAndThenLeavesTheStageClear) {
    const Case& test = GetParam();
    const auto listener = std::make_shared<Listener>();
    SkillPlay play(test.className, WithGroupLeft(test.rows), {}, {{"Mech_Brick", 99}}, 1, listener);
    {
        Watch watch(play, SkillPlay::LeaderSkill(), *listener, test.withMusic);
        for (size_t move = 0; move < test.turns.size(); ++move) {
            listener->heard.clear();
            play.TouchCell(move == 0 ? Play::Cell{0, Block::fieldH - 1} : play.PaintFreeRow(3, Block::Color::Green));
            const Seen seen = watch.UntilSettled();
            EXPECT_EQ(seen.shows, test.turns[move].shows) << "move " << move;
            EXPECT_EQ(seen.heard, test.turns[move].sounds) << "move " << move;
        }
    }
    // The cases that go through a whole mode see it end.
    EXPECT_EQ(play.stage().IsActivatedModeSkill(),
              test.turns.size() < size_t(SkillPlay::LeaderSkill()->スキルターン数()));
    // Nothing is left to see, and nothing more to hear, before the stage would give the player a hint.
    const double later = play.engine().time + 3;
    play.StepUntil([&] { return play.engine().time >= later; }, "wait");
    EXPECT_THAT(ShowsLeft(), testing::IsEmpty());
    EXPECT_THAT(listener->heard, testing::IsEmpty());
    EXPECT_EQ(play.log.Count("ForceShuffle"), 0);
}

INSTANTIATE_TEST_SUITE_P(Skill, SkillTurn, testing::ValuesIn(cases), [](const auto& info) {
    const Case& test = info.param;
    return test.className + (test.name.empty() ? "" : "_" + test.name);
});

TEST(SkillTurn, TheHeartSkillSendsItsDwarfWithoutASoundOfItsOwn) {
    const auto listener = std::make_shared<Listener>();
    // Both units go off when the move settles, and the small one's burst hits the large one, which is armed by it.
    Play play(
        {.rows = {"ＲR.ggg"}, .goals = {{"Mech_Brick", 99}}}, [](Play& p) { p.Set("isUnitHeartSkill", "true"); }, 1,
        listener);
    play.Set("isAutoAbsorbSkill", "true");
    play.Set("isBreakUnitMech", "false");
    Watch watch(play, play.UnitAt({0, 0}).skill, *listener, false);
    play.TouchCell({4, 0});
    const Seen seen = watch.UntilSettled();
    EXPECT_EQ(seen.shows, Shows{"Skill_HeartDwarf"});
    // Only the two bursts of the chain that go on after the arming.
    EXPECT_THAT(seen.heard, testing::ElementsAre("ユニットマッチ音s_2", "ユニットマッチ音s_3"));
    EXPECT_THAT(play.UnitCells(), testing::IsEmpty());
}

TEST(SkillTurn, TheBoostersShowTheirEffectsWithoutASoundOfTheirOwn) {
    // The wand's unit comes with the stage's own sound for a new unit, and the fall after it makes a group that could
    // start a mode.
    for (const auto& [booster, sounds] :
         {std::pair<std::string, Names>{"ItemHammer", {}}, {"ItemWand", {"ユニット登場音", "スキルリーチ音"}}}) {
        const auto listener = std::make_shared<Listener>();
        SkillPlay play("Mermaid", {"R.1.g"}, [](Play& p) { p.StockBoosters(1); }, {{"Mech_Brick", 99}}, 1, listener);
        Ref<Skill> skill;
        for (Skill* each : Scene::Current().FindAll<Skill>()) {
            if (each->className == booster) skill = each;
        }
        // It is armed as its button is pressed, and all that is heard until its cell is touched is the window's.
        play.PickBooster(booster);
        Watch watch(play, skill, *listener, false);
        listener->heard.clear();
        play.TouchCell({4, 0});
        const Seen seen = watch.UntilSettled();
        EXPECT_EQ(seen.shows, (Shows{"Skill_" + booster, "SkillShow"})) << booster;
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
    for (const Case& test : cases) tried.insert(test.className);
    EXPECT_EQ(tried, shipped);
}

}  // namespace
}  // namespace hx
