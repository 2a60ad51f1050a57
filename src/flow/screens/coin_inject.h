#pragma once

#include <optional>

#include "framework/template_restart.h"

namespace hx {

class Label;
class Number;

// Follows the player's coins, or those won in the stage, as a number, a text or both.
class CoinInject : public TemplateRestart {
public:
    Ref<Number> coinNumber;
    Ref<Label> coinText;
    bool resultCoin = false;

    void Restart() override;

private:
    void OnFrame() override;

    std::optional<int> Coins() const;

    std::optional<int> preCoinNum;
};

}  // namespace hx
