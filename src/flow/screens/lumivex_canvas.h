#pragma once

#include "framework/template_restart.h"

namespace hx {

class OneShotAnimator;

// The banner of a stage that is won. It idles until the flow lets it announce the bonus or fly out.
class LumivexCanvas : public TemplateRestart, public Registered<LumivexCanvas> {
public:
    static constexpr const char* TrgClearIdle = "TrgClearIdle";
    static constexpr const char* TrgClearOut = "TrgClearOut";
    static constexpr const char* TrgBonus = "TrgBonus";

    void Restart() override;
    // True once, when the banner has begun to idle.
    bool IsTrgClearIdle();
    bool IsWaitLoop() const;
    void ToClearOut();
    void ToBonus();

private:
    void OnCreate() override { Register(); }

    Ref<OneShotAnimator> anime;
};

}  // namespace hx
