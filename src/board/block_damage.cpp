/*
 * Works out what one hit does to a block and to the things it carries. Damage wraps its arguments
 * in a Hit, which goes down through the layers, hurts what it meets and returns whether the block
 * survives. Damage then turns that answer into a phase change: a fake kill or a settle for a
 * survivor, a real kill otherwise. A guard flag lets one hit through until PermitMultiDamage
 * clears it, except for hits from a unit's detonation.
 */
#include "board/block_ctrl.h"
#include "data/game_env.h"
#include "stage/status_manager.h"

namespace hx {

// One hit on its way down through what a block carries.
struct BlockCtrl::Hit {
    // DiesUncounted kills the block like Dies, but StatusManager is not told.
    enum class Outcome { Survives, Dies, DiesUncounted };

    BlockCtrl& block;
    int damage;
    bool deadly;
    bool keepAttachUnit;
    bool damageTypePuyo;
    bool withoutUnit;
    bool misfire;
    DamageResult result{};

    Outcome Resolve(bool passesFront) {
        if (!block.IsAnyAttach()) return Outcome::Dies;
        // A void block that carries something takes no damage at all unless the game setting
        // allows it.
        if (block.isVoid && !GameEnv::Instance()->isBreakVoidMech) return Outcome::Survives;
        const auto front = block.FirstMech(MapLayer::Front);
        // A repeated hit skips the Front mech and goes straight to the middle; only a unit's
        // detonation gets this far as a repeat.
        return front && !passesFront ? HitFront(*front) : HitMiddle();
    }

    Outcome HitFront(MechCtrl& front) {
        HitMech(front, damageTypePuyo);
        // A notMana mech in front absorbs the whole hit: the unit below is not touched, even if
        // the mech has just been killed.
        if (front.notMana()) return Outcome::Survives;
        if (block.unit) HitUnit();
        // A Mid mech is not hurt by this hit, but its presence saves the block. With neither unit
        // nor Mid mech left, the block dies along with the blow to its front.
        return block.unit || block.FirstMech(MapLayer::Mid) ? Outcome::Survives : Outcome::Dies;
    }

    Outcome HitMiddle() {
        if (block.unit) {
            // A unit that is to be kept lets the hit through to the Back mech. Either way the
            // block survives as long as it carried a unit.
            keepAttachUnit ? HitBack() : HitUnit();
            return Outcome::Survives;
        }
        if (const auto mid = block.FirstMech(MapLayer::Mid)) {
            HitMech(*mid, damageTypePuyo);
            // HitMech has already detached a killed Mid mech, but its own state still tells
            // whether the block goes with it.
            return mid->IsKilled() ? Outcome::DiesUncounted : Outcome::Survives;
        }
        HitBack();
        return Outcome::Dies;
    }

    void HitBack() {
        if (const auto back = block.FirstMech(MapLayer::Back)) HitMech(*back, false);
    }

    void HitUnit() {
        if (withoutUnit) return;
        // Read before TransitDetonate, which may change the answer. If units are left out of the
        // hit, the field stays unset.
        result.unit = block.unit->IsDetonate();
        block.unit->Charge(1);
        block.unit->TransitDetonate(deadly, misfire);
    }

    void HitMech(MechCtrl& mech, bool isPuyo) {
        // A mech that reports no damage is left out of the result, but is still checked for death
        // below.
        if (mech.Damage(damage, deadly, isPuyo)) result.mechs.push_back(mech.mechData);
        if (mech.IsKilled()) block.RemoveAttachMech(mech);
    }
};

DamageResult BlockCtrl::Damage(int damage, Ref<UnitCtrl> chargeUnit, std::optional<Block::Color> damageColor,
                               bool deadly, bool keepAttachUnit, bool damageTypePuyo, bool withoutUnit, bool misfire,
                               bool byUnitDetonate) {
    // Sets the guard and reads its old value in one step. The first hit finds false and goes on; a
    // second finds true and returns an empty result, unless it comes from a detonation.
    const bool isRepeat = std::exchange(isNoPermitMultiDamage, true);
    if (isRepeat && !byUnitDetonate) return {};

    Hit hit{*this, damage, deadly, keepAttachUnit, damageTypePuyo, withoutUnit, misfire};
    const Hit::Outcome outcome = hit.Resolve(isRepeat);
    if (outcome == Hit::Outcome::Survives) {
        // With a colour, a survivor is tinted by a fake kill until PermitVanish; without one it
        // settles at once.
        damageColor ? TransitKill(chargeUnit, damageColor, true) : TransitMoveFix(false, false);
        return hit.result;
    }

    // The mechs that are left stay on the cell, for the block that lands there next.
    for (const auto& mech : GetAttachMechs(MechType::None())) RemoveAttachMech(mech);
    // Runs after the mechs are detached, because TransitKill logs an error for any still attached.
    TransitKill(chargeUnit, damageColor, false);
    // Asks for the phase again, because TransitKill refuses a block that is moving.
    hit.result.block = IsKilled();
    if (IsKilled() && outcome == Hit::Outcome::Dies) StatusManager::Instance()->IncBlocks(color, object());
    return hit.result;
}

DamageResult BlockCtrl::Damage__(int damage, Ref<UnitCtrl> chargeUnit, std::optional<Block::Color> damageColor,
                                 bool deadly, bool keepAttachUnit, bool misfire) {
    // Never counts as a detonation, so it does nothing if the block has been hit since the last
    // PermitMultiDamage.
    return Damage(damage, std::move(chargeUnit), damageColor, deadly, keepAttachUnit, false, false, misfire, false);
}

DamageResult BlockCtrl::DamageWithoutUnit(int damage, Ref<UnitCtrl> chargeUnit, std::optional<Block::Color> damageColor,
                                          bool deadly, bool keepAttachUnit, bool damageTypePuyo, bool byUnitDetonate) {
    // The two fixed arguments are withoutUnit, which spares the unit, and misfire, which is then
    // of no use.
    return Damage(damage, std::move(chargeUnit), damageColor, deadly, keepAttachUnit, damageTypePuyo, true, false,
                  byUnitDetonate);
}

}  // namespace hx
