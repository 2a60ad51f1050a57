#include <map>
#include <set>

#include "engine/draw/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "skills/skill_effect_controller.h"
#include "skills/skill_play.h"

namespace hx {
namespace {

// A place in the world to a hundredth, so that places can be compared and printed.
using Place = std::pair<int, int>;
using Places = std::set<Place>;

Place PlaceOf(Vec2 world) { return {int(std::lround(world.x * 100)), int(std::lround(world.y * 100))}; }

// What a use of a skill pointed its effect at, and which places its shows framed.
struct Aims {
    std::map<int, Place> endPoints;
    Places frames;
};

bool IsInShow(const Object& object) {
    for (const Object* at = &object; at; at = at->parent()) {
        if (at->name == "SkillShow") return true;
    }
    return false;
}

// The end points that an effect has moved, and the framed and flashing cells of the shows, as they stand now.
void Note(Aims& aims) {
    for (const SkillEffectController* effect : Scene::Current().FindAll<SkillEffectController>()) {
        for (int id = 0; id < std::ssize(effect->endPoints); ++id) {
            if (effect->IsAimed(id)) aims.endPoints[id] = PlaceOf(effect->endPoints[id]->WorldPosition());
        }
    }
    Scene::Current().FindIf([&](Object& object) {
        const auto* picture = object.Peek<SpriteRenderer>();
        if (picture && picture->sprite && picture->sprite.name().starts_with("fx_hex") && IsInShow(object))
            aims.frames.insert(PlaceOf(object.parent()->WorldPosition()));
        return false;
    });
}

Places CellsHit(const Changes& changes) {
    Places places;
    for (const SpotChange& change : changes) places.insert(PlaceOf(Block::m2r(change.cell)));
    return places;
}

// Below the foot of the column that the beanstalk climbed.
Places UnderTheColumn(const Changes& changes) {
    if (changes.empty()) return {};
    return {PlaceOf(Block::m2r(changes.front().cell.x, 0) - Vec2{0, Block::yStep / 2})};
}

// Half a column outside either end of the line, where the nose may have come from.
Places BesideTheLine(const Changes& changes) {
    Places places;
    for (const SpotChange& change : changes) {
        if (change.cell.x == 0) places.insert(PlaceOf(Block::m2r(change.cell) - Vec2{Block::xStep / 2, 0}));
        if (change.cell.x == Block::fieldW - 1)
            places.insert(PlaceOf(Block::m2r(change.cell) + Vec2{Block::xStep / 2, 0}));
    }
    return places;
}

enum class Aim {
    // No end point moves.
    None,
    // End point 0, at one of the places.
    First,
    // End points 0, 1 and so on, one at each place.
    OnePerPlace,
    // Some of the seven dwarfs' end points, one at each place.
    ChosenDwarfs,
};

// Tapping the top row starts a character's mode; a booster is used with the mermaid, who does nothing to the board, and
// the hammer and the wand take the cell (4, 0).
struct Case {
    const char* className;
    std::vector<std::string> rows;
    Aim aim;
    Places (*where)(const Changes&) = CellsHit;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.className; }

// Three red blocks that stand alone, and a pair.
const std::vector<std::string> someRed{"r..r..r", "", "", "", "....rr", ""};

const std::vector<Case> cases{
    {"Shirayuki", {}, Aim::OnePerPlace},
    {"ShirayukiDivision", {}, Aim::ChosenDwarfs},
    // The hunter shoots twice and the needles strike four cells, but only the first target is aimed at.
    {"Akazukin", {}, Aim::First},
    {"Harisenbon", {}, Aim::First},
    {"Kintaro", {}, Aim::None},
    {"King", {}, Aim::None},
    {"Jack", {}, Aim::First, UnderTheColumn},
    {"Neko", someRed, Aim::OnePerPlace},
    {"PinoNose", {}, Aim::First, BesideTheLine},
    {"GokuNyoibou", {}, Aim::None},
    {"Peter", {}, Aim::First},
    {"BatUnit", {}, Aim::First},
    {"CinderellaTime", {}, Aim::None},
    {"Matchgirl", someRed, Aim::OnePerPlace},
    {"ItemHammer", {}, Aim::First},
    {"ItemWand", {}, Aim::First},
};

Ref<Skill> Start(SkillPlay& play, const std::string& className) {
    if (!className.starts_with("Item")) {
        play.TouchCell({0, Block::fieldH - 1});
        return SkillPlay::LeaderSkill();
    }
    play.PickBooster(className);
    play.TouchCell({4, 0});
    for (Skill* skill : Scene::Current().FindAll<Skill>()) {
        if (skill->className == className) return skill;
    }
    return nullptr;
}

class EndPoints : public testing::TestWithParam<Case> {};

TEST_P(EndPoints, MoveOnlyWhereTheSkillAimsAndTheShowsFrameNothingElse) {
    const Case& c = GetParam();
    const bool isBooster = std::string_view(c.className).starts_with("Item");
    SkillPlay play(isBooster ? "Mermaid" : c.className, c.rows, [](Play& p) { p.StockBoosters(1); });
    Aims aims;
    const Changes changes = play.Watch(Start(play, c.className), [&] { Note(aims); });
    const Places where = c.where(changes);
    Places aimedAt;
    std::set<int> ids;
    for (const auto& [id, place] : aims.endPoints) {
        ids.insert(id);
        aimedAt.insert(place);
    }
    std::string changed;
    for (const SpotChange& change : changes) changed += change.cell.ToString() + " ";
    SCOPED_TRACE("changed " + changed);

    switch (c.aim) {
        case Aim::None: EXPECT_THAT(ids, testing::IsEmpty()); break;
        case Aim::First:
            EXPECT_THAT(ids, testing::ElementsAre(0));
            EXPECT_THAT(where, testing::IsSupersetOf(aimedAt));
            break;
        case Aim::OnePerPlace:
        case Aim::ChosenDwarfs:
            EXPECT_EQ(aimedAt, where);
            EXPECT_EQ(ids.size(), where.size());
            if (c.aim == Aim::OnePerPlace) EXPECT_EQ(ids.empty() ? -1 : *ids.rbegin(), int(ids.size()) - 1);
            if (c.aim == Aim::ChosenDwarfs) EXPECT_LT(*ids.rbegin(), 7);
            break;
    }
    if (c.aim != Aim::None) EXPECT_FALSE(where.empty());
    EXPECT_THAT(aimedAt, testing::IsSupersetOf(aims.frames));
    play.Settle();
}

INSTANTIATE_TEST_SUITE_P(Skill, EndPoints, testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.className); });

}  // namespace
}  // namespace hx
