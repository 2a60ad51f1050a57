#pragma once

#include "data/locale_text.h"
#include "engine/scene/component.h"

namespace hx {

// Fills the label on its object with a text in the player's language before the first frame, unless code has written
// the label by then.
class LocaleTextInject : public Component {
public:
    LocaleTextInject() = default;
    explicit LocaleTextInject(LocaleTextID textId) : textId(std::move(textId)) {}

    LocaleTextID textId;
    bool byProgram = false;

    std::string text() const;
    void text(std::string value);

private:
    void OnStart() override;
};

}  // namespace hx
