/*
 * Strikes blocks in fixed shapes: the lowest or highest of each column, one whole column, a wedge
 * or a star. Shapes given as cells go through BlocksAt, which drops those without a live block, so
 * they need not fit the board exactly. Kintaro and King wait for their effect's signal before they
 * act, Jack climbs in timed steps, and Jinn and Momotaro strike at once. King is the exception
 * that adds score and strikes nothing.
 */
#include "skills/units/pattern_strikes.h"

#include "board/block_ctrl.h"
#include "engine/core/random.h"
#include "engine/json/archive.h"
#include "framework/sound.h"
#include "skills/skill_effect_controller.h"
#include "skills/strikes.h"
#include "stage/stage_manager.h"
#include "stage/status_manager.h"

namespace hx {
namespace {

constexpr Block::IVector2 centre{Block::fieldW / 2, Block::fieldH / 2};

// Numbered clockwise from the upper right, so that the last three mirror the first.
std::vector<Block::IVector2> Wedge(int number) {
    struct Rows {
        int lowest, highest;
    };
    // From the centre column outward.
    constexpr Rows wedges[3][5]{{{4, 8}, {4, 8}, {5, 8}, {5, 8}, {6, 8}},
                                {{4, 4}, {3, 4}, {3, 5}, {2, 5}, {2, 6}},
                                {{0, 4}, {0, 3}, {0, 3}, {0, 2}, {0, 2}}};
    const bool isRight = number < 3;
    std::vector<Block::IVector2> cells;
    int x = centre.x;
    // Numbers 3, 4 and 5 read the tables 2, 1 and 0 and step to the left. Number 4, for example,
    // takes row 4 of the centre column, then rows 3 and 4 of the column to its left.
    for (const Rows rows : wedges[isRight ? number : 5 - number]) {
        for (int y = rows.lowest; y <= rows.highest; ++y) cells.push_back({x, y});
        x += isRight ? 1 : -1;
    }
    return cells;
}

// From the centre outward.
std::vector<Block::IVector2> Star() {
    using enum Block::Dir6;
    std::vector cells{centre};
    for (int steps = 1; steps <= centre.x; ++steps) {
        for (const auto dir : {UpperRight, LowerRight, LowerLeft, UpperLeft}) {
            // The count includes the centre, hence steps + 1, and back() keeps just the far end.
            // One step asks for two cells and adds the neighbour; the nearer cells came with the
            // earlier rounds.
            cells.push_back(CellsAlong(centre, dir, steps + 1).back());
        }
    }
    return cells;
}

}  // namespace

void KintaroData::OwnFields(Archive& a) {
    a.Required("effect", effect);
    a("rowLimit", rowLimit);
}

void KingData::OwnFields(Archive& a) {
    a.Required("effect", effect);
    a("score", score);
}

void JackData::OwnFields(Archive& a) {
    a.Required("riseJack", riseJack);
    a("riseJackDuration", riseJackDuration);
}

void MomotaroData::OwnFields(Archive& a) { a("rowLimit", rowLimit); }

Routine Kintaro::MakeEffect() {
    PlayEffect(Data().effect);
    // Chosen before the wait, so the blocks struck are those that were lowest when the effect
    // began.
    const Blocks targets = LowestBlockOfEachColumn();
    effect->AttackEffect(0);
    co_await UntilBom();

    PlayOneShot(Sound::スキル_金太郎_四股ふみ);
    Strike(targets);
}

Routine King::MakeEffect() {
    PlayEffect(Data().effect);
    effect->AttackEffect(0);
    co_await UntilBom();

    PlayOneShot(Sound::スキル_金太郎_四股ふみ);
    StatusManager::Instance()->AddScore(Data().score, {}, false);
}

Routine Jack::MakeEffect() {
    // The column is taken from a playable block, so one without any cannot come up.
    const auto chosen = PickOne(BlocksWhere(&BlockCtrl::isPlayable));
    if (!chosen) co_return;
    const int x = chosen->mx;
    PlayEffect(Data().riseJack);
    FadeOutWithFirstObject();
    // Half a row below the bottom cell, so that the rise starts at its lower edge.
    effect->SetEndPoint(0, Block::m2r(x, 0) - Vec2{0, Block::yStep / 2});
    effect->AttackEffect(0);
    PlayOneShot(Sound::スキル_ジャック);

    for (int y = 0; y <= Block::fieldH; ++y) {
        // Looked up when its turn comes, so the strike meets whatever stands in the cell by then.
        Strike(Stage().SearchBlock({x, y}));
        co_yield Data().riseJackDuration / (Block::fieldH + 0.01f);
    }
    co_await UntilCompleted();
}

Routine Jinn::MakeEffect() {
    Strike(BlocksAt(Wedge(Random::Range(0, 6))));
    co_return;
}

Routine Momotaro::MakeEffect() {
    // Countdowns of 5, 4 and 3 give 2, 1 and 0: lowest blocks, highest blocks, star. A countdown
    // of 0 gives the star as well. A negative one leaves a negative remainder or 0, and the
    // negative ones fall to the default, which strikes nothing.
    const int pattern = Stage().GetModeSkillFinishCountdown() % 3;
    switch (pattern) {
        case 2:
            PlayOneShot(Sound::スキル_桃太郎_犬);
            Strike(LowestBlockOfEachColumn());
            break;
        case 1:
            PlayOneShot(Sound::スキル_桃太郎_キジ);
            Strike(HighestBlockOfEachColumn());
            break;
        case 0:
            PlayOneShot(Sound::スキル_桃太郎_サル);
            PlayOneShot(Sound::スキル_桃太郎_桃太郎);
            Strike(BlocksAt(Star()));
            break;
        default: break;
    }
    co_return;
}

}  // namespace hx
