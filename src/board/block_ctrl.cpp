/*
 * Runs a block's life: it enters the field, rests, is marked during a trace, and is killed, hit
 * for show or hinted at. The Transit methods set the phase and a timer; OnFrame counts the timer
 * down and finishes the death or the fake one. Moves come back through OnDepart, OnArrive and
 * OnSettle, which set the phase to Move and then to Idle unless the move is fake. A death
 * therefore spans several frames, from TransitKill to Vanish.
 */
#include "board/block_ctrl.h"

#include "data/unit_data.h"
#include "engine/prelude.h"
#include "framework/debug.h"
#include "stage/stage_manager.h"

namespace hx {
namespace {

using Block::InterType;

constexpr float deathSeconds = 0.1f;
constexpr float absorbSeconds = 0.5f;
constexpr float noticeSeconds = 0.6f;

}  // namespace

void BlockCtrl::OnCreate() {
    baseRender = FindRenderer("Base");
    emblemRender = FindRenderer("Emblem");
    jointRender = FindRenderer("Joint");
    lineRender = FindRenderer("Line");
    skillPreviewRender = FindRenderer("SkillPreview");
    skillPreviewRender->object().SetActive(false);
    ezAnime = object().Find("EzAnime");
    ezAnime->SetActive(false);
    UpdateSubCompoView(Block::Dir6::None);
    // Rows run from 0 to fieldH - 1, so a new block starts above the field until Create gives it a
    // cell.
    TransitMove({0, Block::fieldH + 1}, InterType::Instant);
}

void BlockCtrl::Create(UnitDataPtr data, int x, int y, bool isfringe, bool isvoid) {
    if (!data) {
        data = std::make_shared<UnitData>();
        data->color = Block::Color::Colorless;
    }
    Change(std::move(data));
    // Set anew on each Create, because AddAttachMech only ever lowers it.
    isPlayableCache = true;
    isFringe = isfringe;
    isVoid = isvoid;
    Enter({x, y}, isFringe || isVoid ? InterType::Instant : InterType::Gravity);
}

void BlockCtrl::OnFrame() {
    UpdateSubCompoView(Block::Dir6::None);
    UpdateSkillPreview();

    // Read before the countdown, so the frame in which the timer runs out still counts as tilted
    // and the next one straightens the block.
    const bool timerRuns = cursorTimer > 0;
    if (timerRuns) cursorTimer -= Time::Delta();
    // A hint tilts, straightens and tilts again.
    const bool isInGap = isNoticeMode && cursorTimer > 0.2f && cursorTimer < 0.4f;
    // A hint starts at 0.6 s: the block is tilted down to 0.4, straight down to 0.2 and tilted
    // again until the timer ends. Without notice mode it stays tilted for the whole time.
    if (isTilted != (timerRuns && !isInGap)) SetTilted(!isTilted);

    // A dead block stays until its timer has run out and, after a hit with a colour, PermitVanish
    // has been called. A fake death then ends in TransitMoveFix instead of Vanish.
    if (cursorTimer > 0 || isNoPermitVanish) return;
    if (_phase == LifePhase::AlreadyDead) Vanish(true);
    if (_phase == LifePhase::FakeDead) TransitMoveFix(false, false);
}

void BlockCtrl::TransitTrace(Ref<BlockCtrl> nextBlock) {
    nextTraceBlock = std::move(nextBlock);
    _phase = isDistMasked() ? LifePhase::TraceMasked : LifePhase::Traced;
}

// While tracing, blocks with a negative distance are masked, the ones already traced look idle and
// the rest shine. Otherwise masked blocks look idle and all others shine.
void BlockCtrl::TransitMaskShine(bool isTraceMode) {
    if (isDistMasked()) {
        _phase = isTraceMode ? LifePhase::Masked : LifePhase::Idle;
    } else {
        _phase = isTraceMode && dist == Block::distTraced ? LifePhase::Idle : LifePhase::Shined;
    }
}

void BlockCtrl::TransitKill(Ref<UnitCtrl> chargeUnit, std::optional<Block::Color> damageColor, bool isFake) {
    // A second fake hit must not restart the timer of the first.
    if (_phase == LifePhase::FakeDead && isFake) return;
    if (IsMove()) return Log::Error("illegal Block Kill: {0}", _phase);

    // The charge unit takes precedence over a damage colour: the block feeds it one charge and
    // flies to its cell for 0.5 s. A fake kill never charges.
    if (chargeUnit && !isFake) {
        chargeUnit->Charge(1);
        TransitMove(chargeUnit->mx, chargeUnit->my, InterType::Achilles, true);
        cursorTimer = absorbSeconds;
    } else if (damageColor) {
        // No timer here: PermitVanish alone decides how long the tinted block stays.
        cursorTimer = 0;
        isNoPermitVanish = true;
        SetDeadColor(*damageColor);
        if (!isFake) ChangeScale(1);
    } else {
        cursorTimer = deathSeconds;
    }
    // Set after the move above, since OnDepart can write Move into the phase.
    _phase = isFake ? LifePhase::FakeDead : LifePhase::AlreadyDead;
    if (isFake) return;

    // What a block carries has to be detached before a real kill. A leftover is only logged; the
    // kill goes on.
    if (unit) Qento::Debug::Err("Block Kill Error:attachUnit {0}", unit);
    if (IsAttachMech()) {
        Qento::Debug::Err("Block Kill Error:attachMech {0}", GetAttachMechs(MechType::None()).front()->object().name);
    }
}

void BlockCtrl::SetClusterNotice() {
    if (!IsIdle()) return;
    cursorTimer = noticeSeconds;
    isNoticeMode = true;
}

void BlockCtrl::Vanish(bool /*count*/) {
    // Keeps a repeated call from reporting the block to the stage and playing its death twice.
    if (IsVanished()) return;
    if (const auto stage = StageManager::Instance()) stage->SubmitDestroyBlock(this);
    if (!isVoid && !isFringe) ReleaseDeathAnime();
    object().alpha = 0;
    Piece::Vanish();
}

bool BlockCtrl::IsAllowEnter(Block::Color ask, AllowEnterAttachType askRT, bool canSomeEnterIfAttachIgnUnit) const {
    // An obstacle blocks every trace, even a colourless one. Otherwise a red trace enters a block
    // of another colour only if that carries an igniting unit and the caller lets units connect.
    if (IsAttachMechObstacle()) return false;
    const bool unitsConnect = canSomeEnterIfAttachIgnUnit || askRT == AllowEnterAttachType::IgnUnit;
    return ask == Block::Color::Colorless || ask == color || (unitsConnect && IsAttachUnitIgnition());
}

std::string BlockCtrl::NameAtCell() const {
    // The cell is written in hexadecimal, so column 10, row 3 ends the name in ":a_3"; F and V
    // mark fringe and void blocks.
    return Format("{0}{1}:{2}_{3:x}_{4:x}", isFringe ? "F" : "", isVoid ? "V" : "",
                  unitData ? std::string_view(unitData->blockName.ToString()) : "", int8_t(mx), int8_t(my));
}

std::vector<Ref<Piece>> BlockCtrl::Riders() const {
    std::vector<Ref<Piece>> riders;
    if (unit) riders.emplace_back(unit);
    for (const auto& mech : attachMechs) {
        // Only mechs that move together with the block ride along; the others are left out of its
        // moves.
        if (mech && mech->together()) riders.emplace_back(mech);
    }
    return riders;
}

void BlockCtrl::OnDepart(Block::IVector2 cell, InterType type, bool fake) {
    if (!fake) _phase = LifePhase::Move;
    // A fall sets only the phase here; the glide and squash below are for the other moves.
    if (type == InterType::Gravity) return;

    // Blocks cross each other on these moves, so each emblem has to be drawn with its own tile.
    emblemRender->sorting = baseRender->sorting;
    Glide(cell, type);
    if (type != InterType::Achilles) {
        Squash(type);
    } else if (fake) {
        Shrink(type);
    }
}

void BlockCtrl::OnArrive(InterType type) {
    if (type != InterType::ShuffleIn) UpdateSorting();
    if (type == InterType::Gravity) {
        // A block that was traced, shined or killed during its fall keeps that phase.
        if (IsMove() || IsIdle()) TransitMoveFix(false, false);
    } else if (type != InterType::Achilles || IsMove() || IsKilled()) {
        TransitMoveFix(IsKilled(), false);
    } else {
        Log::Info("cb tween error a:{0}:{1}", object().name, reinterpret_cast<intptr_t>(this));
    }
}

void BlockCtrl::OnSettle(bool fake) {
    // After a fake move the phase stays, so a block that is dying does not turn idle.
    if (fake) return;
    _phase = LifePhase::Idle;
    // A squash ends on the size it began with, and a mech may have changed that on the way.
    baseRender->object().scale = Vec2(pictureScale);
}

}  // namespace hx
