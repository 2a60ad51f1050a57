#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"

namespace hx {

class ButtonDependencies;
class Image;
class Number;
struct ItemMaster;

// One booster's place on the head-up display. It shows a button to use it, a button to put it back, or a lock.
class BoosterButtonCtrl : public Component {
public:
    enum class Phase { Normal, Back, Lock };

    Ref<Image> image, imageBack, imageLock;
    Ref<ButtonDependencies> buttonDep, buttonBack;
    Ref<Number> number, numberBack;

    void Restart(const ItemMaster& newItem, int uses, bool isUnlocked, std::function<void()> onClickUse,
                 std::function<void()> onClickBack);
    void SetPhase(Phase next);
    void SetNumber(int uses);
    void interactable(bool on);
    bool useBooster() const { return num > 0; }

private:
    void UpdateButtons();
    std::string ItemName() const;

    std::optional<bool> unlock;
    const ItemMaster* item = nullptr;
    Phase phase = Phase::Normal;
    int num = 0;
};

}  // namespace hx
