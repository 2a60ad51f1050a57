#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace hx {

class Button;
class Number;
struct ClearInfo;

// A stage on the chapter map: cleared, open or locked, with its stars. It finds its parts below "stagetile" and
// "rating".
class SelectStageButton : public Component {
public:
    int levelNumber() const { return number; }
    void SetLevelNumber(int n);
    void SetActive(bool active) { object().SetActive(active); }
    // A locked stage has no action.
    void SetButtonAction(const Entity& owner, const std::function<void()>& action);
    void SetClearInfo(const ClearInfo& info);

private:
    void OnCreate() override;

    Ref<Number> clearNumber, disableNumber;
    Ref<Button> clearButton, unclearButton, disableButton;
    Ref<Object> rating1, rating2, rating3;
    int number = 0;
};

}  // namespace hx
