/*
 * Offers stamina for a video. The button follows the ad's readiness in every frame; a click locks
 * the panel and shows the ad, with one callback to pay and another to unlock the panel and trigger
 * its closing.
 */
#include "flow/screens/no_life_window.h"

#include "data/master_manager.h"
#include "data/player_data_manager.h"
#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "flow/advertisement_wrapper.h"
#include "framework/button_dependencies.h"

namespace hx {

void NoLifeWindow::OnStart() {
    if (Btn_WatchMovie) Btn_WatchMovie->GetButton()->onClick.Listen(*this, [this] { WatchMovie(); });
}

void NoLifeWindow::OnFrame() {
    if (Btn_WatchMovie) Btn_WatchMovie->GetButton()->interactable = AdvertisementWrapper::IsReady(moviePlacementId);
}

void NoLifeWindow::WatchMovie() {
    // Before the showing, which may fail and answer at once.
    object().Get<PanelGroup>()->interactable = false;
    // Captures nothing of the window, so the payment works even if the window is gone by then,
    // unlike the callback below, which checks its Ref first.
    const auto pay = [] {
        PlayerDataManager::Instance()->AddStamina(MasterManager::Instance()->generalSettings.StaminaMovieAdd);
    };
    AdvertisementWrapper::Show(moviePlacementId, pay, [self = Ref<NoLifeWindow>(this)] {
        if (!self) return;
        self->object().Get<PanelGroup>()->interactable = true;
        self->object().Get<Animator>()->SetTrigger(self->trgWindowClose);
    });
}

}  // namespace hx
