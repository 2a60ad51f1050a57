#pragma once

#include "data/locale_text.h"
#include "framework/template_restart.h"

namespace hx {

class Button;
class Label;
class OneShotAnimator;

// The failure screen: five more moves, or giving up a heart.
class ContinueCanvas : public TemplateRestart {
public:
    Ref<Button> Retry, ExtraMove;
    Ref<OneShotAnimator> heartBreakAnime;
    Ref<Label> failureText;
    LocaleTextID failureNormal, failureShuffle;

    void Restart() override;

private:
    void OnCreate() override;

    void GiveUp();
};

}  // namespace hx
