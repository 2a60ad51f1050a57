/*
 * Shows one booster as a use button, a put-back button or a lock. Phase, number of uses and unlock
 * state are stored separately, and a change of phase or number passes through UpdateButtons, which
 * works out from all three what is visible.
 */
#include "flow/screens/booster_button_ctrl.h"

#include "data/item_master.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/button_dependencies.h"
#include "framework/number.h"

namespace hx {

void BoosterButtonCtrl::Restart(const ItemMaster& newItem, int uses, bool isUnlocked, std::function<void()> onClickUse,
                                std::function<void()> onClickBack) {
    // The item is set before the phase and the number, since both of their log lines name it.
    item = &newItem;
    unlock = isUnlocked;
    SetPhase(Phase::Normal);
    image->sprite = imageBack->sprite = imageLock->sprite = item->sprite;
    SetNumber(uses);
    buttonDep->ReAddOnClickListener(*this, std::move(onClickUse));
    buttonBack->ReAddOnClickListener(*this, std::move(onClickBack));
}

void BoosterButtonCtrl::SetPhase(Phase next) {
    phase = next;
    UpdateButtons();
    Log::Info("BoosterButtonCtrl:{0}:Phase:->{1}", ItemName(), phase);
}

void BoosterButtonCtrl::SetNumber(int uses) {
    num = uses;
    number->SetValue(num);
    numberBack->SetValue(num);
    UpdateButtons();
    Log::Info("BoosterButtonCtrl:{0}:SetNumber:{1}", ItemName(), num);
}

void BoosterButtonCtrl::interactable(bool on) {
    // Before the first Restart the unlock state is empty and nothing changes. Afterwards a locked
    // booster stays disabled even when this is called with true.
    if (unlock) buttonDep->GetButton()->interactable = buttonBack->GetButton()->interactable = on && *unlock;
}

void BoosterButtonCtrl::UpdateButtons() {
    const bool isBack = phase == Phase::Back;
    const bool isUnlocked = unlock.value_or(false);
    // An unlocked booster with 0 uses shows neither the use button nor the lock. In the Back phase
    // the put-back button stays visible even at 0, because the last use may be the one to put
    // back.
    buttonDep->SetActive(!isBack && isUnlocked && useBooster());
    buttonDep->SetOnOff(useBooster());
    buttonBack->SetActive(isBack);
    buttonBack->SetOnOff(useBooster());
    imageLock->object().SetActive(!isBack && !isUnlocked);
}

std::string BoosterButtonCtrl::ItemName() const { return item ? item->itemName.ToString() : ""; }

}  // namespace hx
