/*
 * Connects two buttons to a pair of callbacks and destroys the dialog after either press. Show
 * stores the callbacks, replacing earlier ones, and ButtonDown runs the chosen one.
 */
#include "framework/fool_proof_modal.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace hx {

void FoolProofModal::OnCreate() {
    YesButton->onClick.Listen(*this, [this] { ButtonDown(true); });
    NoButton->onClick.Listen(*this, [this] { ButtonDown(false); });
    object().SetActive(false);
}

void FoolProofModal::SetText(std::optional<std::string> message, std::optional<std::string> yes,
                             std::optional<std::string> no) const {
    if (message) MessageText->text = std::move(*message);
    if (yes) YesButton->object().GetBelow<Label>()->text = std::move(*yes);
    if (no) NoButton->object().GetBelow<Label>()->text = std::move(*no);
}

void FoolProofModal::Show(std::function<void()> yes, std::function<void()> no) {
    yesFunc = std::move(yes);
    noFunc = std::move(no);
}

void FoolProofModal::ButtonDown(bool isYes) const {
    // An empty callback is skipped and the dialog still closes. The callback runs before the
    // object is told to go.
    if (const auto& action = isYes ? yesFunc : noFunc) action();
    object().Destroy();
}

}  // namespace hx
