/*
 * Runs a mech from its creation to its removal. Damage adds up the points, redraws the mech
 * through ChangeComponent and, once they reach the hit points, calls Kill, which starts a
 * countdown that OnFrame ends with Vanish. Broken mechs are reported either point by point in
 * TakeDamage or once in Kill. The moves come from Piece, whose hooks here set the phase but leave
 * a killed mech as it is. OnCreate has to run before Create, because drawing needs the parts it
 * finds.
 */
#include "board/mech_ctrl.h"

#include <cmath>
#include <limits>

#include "board/block_ctrl.h"
#include "data/game_env.h"
#include "engine/anim/animator.h"
#include "engine/draw/particles.h"
#include "engine/prelude.h"
#include "framework/ez_anime_ctrl.h"
#include "framework/image_manager.h"
#include "stage/stage_manager.h"
#include "stage/status_manager.h"

namespace hx {
namespace {

using Block::InterType;

// A line looks the same after half a turn.
constexpr int lineRotations = 3;

// An index outside the list, negative ones included, gives an empty name. The view points into the
// list, which must outlive it.
std::string_view EntryOrEmpty(const std::vector<std::string>& entries, int index) {
    return index >= 0 && index < std::ssize(entries) ? std::string_view(entries[index]) : "";
}

}  // namespace

void MechCtrl::OnCreate() {
    for (Object* child : object().children()) {
        if (!child->Peek<Particles>()) continue;
        // They stay off until ChangeComponent switches on those whose name the definition gives.
        child->SetActive(false);
        particles.emplace_back(child);
    }
    animator = object().Get<Animator>();
    flipBook = FindRenderer("EzAnime")->object().Get<EzAnimeCtrl>();
    TransitMoveFix(false, false);
}

void MechCtrl::Create(const MechData* data, bool uniTemplate) {
    // Null keeps the present definition, and the lines below then reset the mech to it.
    if (data) mechData = data;
    if (uniTemplate) TrgBreakAnimes = breakAnimes();
    damage = 0;
    ChangeComponent(damage);
}

void MechCtrl::InitFieldMech(int x, int y, InterType inter) {
    isFieldMech = true;
    Enter({x, y}, inter);
}

void MechCtrl::SetBaseBlock(Ref<BlockCtrl> block, bool together) {
    baseBlock = std::move(block);
    if (baseBlock && together) RideOn(*baseBlock);
}

void MechCtrl::OnFrame() {
    if (!IsKilled()) return;
    if (killTimer > 0) killTimer -= Time::Delta();
    // With a destroyDelay of 0 this happens at the first frame after the kill. Later frames repeat
    // the call, which then does nothing.
    if (killTimer <= 0) Vanish();
}

bool MechCtrl::Damage(int dmg, bool deadly, bool damageTypePuyo) {
    if (damageTypePuyo && !puyo()) return false;

    const bool isDamaged = TakeDamage(dmg, deadly);
    ChangeComponent(damage);
    if (damage >= hp()) Kill();

    // Reached even when the hit did no damage. A mech that increases does not cast the line
    // effect.
    if (increase()) {
        StageManager::Instance()->SubmitDestroyZombie();
    } else if (yubaku() && !explodeOnce) {
        StageManager::Instance()->SubmitShapeEffects(addr(), ShapeType::Straight1, Random::Range(0, lineRotations));
    }
    return isDamaged;
}

bool MechCtrl::TakeDamage(int dmg, bool deadly) {
    if (std::isinf(hp()) && !countEach()) {
        if (!deadly || !unify()) return false;
        // Infinity is what lets the test against infinite hit points in Damage succeed; no finite
        // sum would.
        damage = std::numeric_limits<float>::infinity();
        return true;
    }
    const bool countsPoints = countEach() || GameEnv::Instance()->isCountEachMech;
    for (int point = 0; point < dmg; ++point) {
        // Points beyond the last are added but not counted: with 3 hit points and 2 already lost,
        // a hit of 4 counts one.
        if (++damage <= hp() && countsPoints) CountAsBroken();
    }
    return dmg >= 1;
}

void MechCtrl::Kill() {
    // Counts the mech once, unless TakeDamage has counted its points. One with infinite hit points
    // and no countEach left TakeDamage early, so it is counted here whatever the setting.
    if (!countEach() && (std::isinf(hp()) || !GameEnv::Instance()->isCountEachMech)) CountAsBroken();
    killTimer = destroyDelay;
    phase = LifePhase::Killed;
}

void MechCtrl::CountAsBroken() { StatusManager::Instance()->IncMechs(group(), object()); }

void MechCtrl::ChangeComponent(float dmg) {
    const bool isEndless = std::isinf(hp());
    // A part of a point counts as a whole one, and excess damage as 0 left. Infinity is kept out
    // of the cast, which could not hold it.
    const int left = isEndless ? 0 : int(std::ceil(std::max(0.0f, hp() - dmg)));
    sortingLayerID = SortingLayerOfView();
    // An endless mech keeps its first picture until its damage is infinite too; step 0 then has no
    // picture.
    ShowPicture(isEndless && !std::isinf(dmg) ? 1 : left);
    for (const auto& effect : particles) effect->SetActive(!particle().empty() && effect->name == particle());

    const std::string_view trigger = EntryOrEmpty(TrgBreakAnimes, left);
    // Create draws with damage 0, and that must not set off a break animation.
    if (dmg > 0 && !trigger.empty()) animator->SetTrigger(trigger);
}

void MechCtrl::ShowPicture(int step) {
    const bool isShown = !editOnly() || GameEnv::Instance()->isEditMode;
    const std::string_view name = isShown ? EntryOrEmpty(pictures(), step - 1) : "";
    flipBook->object().SetActive(true);
    // An animation takes precedence over a still image of the same name.
    if (const AnimeData* anime = ImageManager::GetMechAnime(name)) {
        flipBook->SetSprites(*anime);
    } else {
        flipBook->SetSprite(ImageManager::GetMechImage(name));
    }
    flipBook->SetSortingOrder(sortingLayerID, sortingOrder);
}

int MechCtrl::SortingLayerOfView() const {
    switch (viewLayer()) {
        case MapViewLayer::Back: return BackSortingLayerID;
        case MapViewLayer::Mid: return MidSortingLayerID;
        case MapViewLayer::Front: return FrontSortingLayerID;
        case MapViewLayer::Surface: return SurfaceSortingLayerID;
        default: return sortingLayerID;
    }
}

void MechCtrl::forceHide(bool hide) { flipBook->object().Get<SpriteRenderer>()->SetEnabled(!hide); }

Piece::Body MechCtrl::body() { return {object(), 1}; }

// OnCreate already asks for a name, at a time when there may be no definition yet.
std::string MechCtrl::NameAtCell() const { return Format("{0}_{1}_{2}", mechData ? type() : MechType{}, mx, my); }

void MechCtrl::UpdateSorting() {
    sortingOrder = OrderAtCell(sortingOrder);
    flipBook->SetSortingOrder(sortingOrder);
}

void MechCtrl::OnDepart(Block::IVector2 cell, InterType type, bool /*fake*/) {
    if (IsKilled()) return;
    phase = LifePhase::Move;
    // A fall waits for the flush. Other timed moves start no animation here, and TransitMoveFlush
    // settles them.
    if (type == InterType::Achilles) Glide(cell, type);
}

void MechCtrl::OnArrive(InterType type) {
    if (IsKilled() || (type == InterType::Achilles && !IsMoving())) return Log::Info("tween error");
    TransitMoveFix(false, false);
}

void MechCtrl::OnSettle(bool /*fake*/) {
    // A killed mech must keep its phase, or OnFrame would stop its countdown.
    if (!IsKilled()) phase = LifePhase::Idle;
}

}  // namespace hx
