/*
 * Attaches units and mechs to a block, detaches them and looks them up. The link runs both ways:
 * the block holds its unit and its mechs, and each of those is told its base block, so both ends
 * change together here. Something that stands on another block is taken off that one first. After
 * a change the block's looks are redrawn, because what it carries decides whether its own tile
 * shows.
 */
#include <algorithm>

#include "board/block_ctrl.h"
#include "data/game_env.h"
#include "framework/collections.h"
#include "framework/debug.h"

namespace hx {
namespace {

using Mechs = std::vector<Ref<MechCtrl>>;

template <class Test>
Mechs LiveMechsWhere(const Mechs& mechs, Test test) {
    // The result is a separate list, so a caller can detach mechs while walking through it, as
    // BlockCtrl::Damage does. Null entries are skipped.
    Mechs found;
    for (const auto& mech : mechs) {
        if (mech && test(*mech)) found.push_back(mech);
    }
    return found;
}

}  // namespace

// A mech with unify rules out a unit: the call then logs an error, changes nothing and returns
// null, which is also the answer when no unit stood here before.
Ref<UnitCtrl> BlockCtrl::SetAttachUnit(Ref<UnitCtrl> newUnit) {
    if (IsAttachMechUnify()) {
        Qento::Debug::Err("SetAttachUnit:Error:IsAttachMechUnify");
        return nullptr;
    }
    const Ref<UnitCtrl> former = unit;
    if (newUnit != former) {
        if (former) former->SetBaseBlock(nullptr);
        // Clears the other block's field directly; SetBaseBlock below then points the unit at this
        // block.
        if (newUnit && newUnit->baseBlock) newUnit->baseBlock->unit = nullptr;
        unit = std::move(newUnit);
        if (unit) unit->SetBaseBlock(this);
    }
    // Clearing the unit does not redraw the block here, so VanishAttachUnit does that itself once
    // the unit has gone.
    if (unit) ChangeBaseView(false);
    return former;
}

void BlockCtrl::VanishAttachUnit() {
    // Keeps hold of the unit, because SetAttachUnit clears the field before Vanish is called.
    const Ref<UnitCtrl> leaving = unit;
    if (!leaving) return;
    SetAttachUnit(nullptr);
    leaving->Vanish();
    ChangeBaseView(false);
}

// A null mech or one already in the list is not added again, but the looks are still refreshed and
// the playable check still runs.
void BlockCtrl::AddAttachMech(Ref<MechCtrl> mech) {
    if (unit && mech && mech->unify()) Qento::Debug::Err("SetAttachMech:Error:attachUnit");
    if (mech && std::ranges::find(attachMechs, mech) == attachMechs.end()) {
        // Leaves the former block first, so that the mech is never in two lists at once.
        if (const auto former = mech->baseBlock) former->RemoveAttachMech(mech);
        attachMechs.push_back(mech);
        mech->SetBaseBlock(this, mech->together());
    }
    RefreshAttachmentLooks(false);

    // Goes from true to false only: once an unplayable mech has arrived, removing it does not
    // bring the cache back here. The exchange marks the block void and lets the warning through
    // only if it was not void already.
    isPlayableCache = isPlayableCache && isPlayable();
    if (!isPlayableCache && !std::exchange(isVoid, true)) {
        Log::Warning("AddAttachMech VoidChange:{0}:{1}:{2}, mech:{3}", object().name, reinterpret_cast<intptr_t>(this),
                     addr(), mech ? mech->object().name : "null");
    }
}

bool BlockCtrl::RemoveAttachMech(Ref<MechCtrl> mech) {
    // Returns false for null and for a mech that is not attached here; RemoveAttachMechFront
    // relies on that to end its loop.
    if (!mech || std::erase(attachMechs, mech) == 0) return false;
    mech->SetBaseBlock(nullptr, false);
    // The block that a crate or a gem stood in for dies with it, and must not show for that moment.
    if (mech->behind()) isNoPermitVisible = !GameEnv::Instance()->IsEditing();
    RefreshAttachmentLooks(isNoPermitVisible);
    return true;
}

void BlockCtrl::RefreshAttachmentLooks(bool isForceInvisible) {
    ChangeBaseView(isForceInvisible);
    ChangeScale(1);
    ChangeMechView();
}

void BlockCtrl::RemoveAttachMechFront() {
    // FirstMech gives null once no Front mech is left, and removing null returns false.
    while (RemoveAttachMech(FirstMech(MapLayer::Front))) {
    }
}

bool BlockCtrl::VanishAttachMech(const MechType& type) {
    const Mechs found = LiveMechsWhere(attachMechs, [&](const MechCtrl& mech) { return mech.type() == type; });
    if (found.empty()) return false;
    // Detached before it vanishes, so the block no longer lists it by then. If several have the
    // type, the one attached first goes.
    RemoveAttachMech(found.front());
    found.front()->Vanish();
    return true;
}

Mechs BlockCtrl::GetAttachMechs(const MechType& type) const {
    return LiveMechsWhere(attachMechs, [&](const MechCtrl& mech) { return type.IsNone() || mech.type() == type; });
}

Mechs BlockCtrl::GetAttachMechs(const MechGroup& group) const {
    return LiveMechsWhere(attachMechs, [&](const MechCtrl& mech) { return mech.group() == group; });
}

Mechs BlockCtrl::GetAttachMechs(const std::vector<MechGroup>& groups) const {
    return LiveMechsWhere(attachMechs, [&](const MechCtrl& mech) { return Contains(groups, mech.group()); });
}

Mechs BlockCtrl::GetAttachMechsIncrease() const {
    return LiveMechsWhere(attachMechs, [](const MechCtrl& mech) { return mech.increase(); });
}

bool BlockCtrl::IsAttachMech() const {
    // Null entries do not count, so a list that is not empty can still give false.
    return std::ranges::any_of(attachMechs, [](const Ref<MechCtrl>& mech) { return bool(mech); });
}

Ref<MechCtrl> BlockCtrl::FirstMech(MapLayer layer) const {
    const auto found =
        std::ranges::find_if(attachMechs, [&](const auto& mech) { return mech && mech->layer() == layer; });
    return found != attachMechs.end() ? *found : nullptr;
}

}  // namespace hx
