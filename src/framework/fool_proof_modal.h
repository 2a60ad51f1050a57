#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace hx {

class Button;
class Label;

// Asks yes or no, once. It starts hidden, and showing its object is up to the caller.
class FoolProofModal : public Component {
public:
    Ref<Label> MessageText;
    Ref<Button> YesButton, NoButton;

    // A text that is left out stays as it is.
    void SetText(std::optional<std::string> message, std::optional<std::string> yes,
                 std::optional<std::string> no) const;
    void Show(std::function<void()> yes, std::function<void()> no);
    void ButtonDown(bool isYes) const;

private:
    void OnCreate() override;

    std::function<void()> yesFunc, noFunc;
};

}  // namespace hx
