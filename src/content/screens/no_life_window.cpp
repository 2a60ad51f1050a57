/*
 * Builds the window that tells how many hearts are left, how long the next takes and whether a
 * video can be watched for more. The three texts are polled: each has a small function that turns
 * the player's data into a string, and Follow writes it into the label. The buttons and the
 * closing are tied to the NoLifeWindow on the root, which gets the watch button and supplies the
 * close trigger.
 */
#include "flow/screens/no_life_window.h"
#include "content/screens/map_screens.h"
#include "content/ui/ui.h"
#include "data/localized_text.h"
#include "data/master_manager.h"
#include "data/player_data_manager.h"
#include "framework/button_dependencies.h"

namespace hx {
namespace {

// The text is read again in each frame in which the label is visible, so the countdown runs
// without any event. A hidden label costs no lookup and no formatting.
void Follow(Node label, const std::function<std::string(PlayerDataManager&)>& read) {
    label->EveryFrame([label, read] {
        if (label->IsActive()) label.Get<Label>().text = read(*PlayerDataManager::Instance());
    });
}

std::string HeartCount(PlayerDataManager& player) {
    return player.IsStaminaInfinity() ? "∞" : std::to_string(player.GetStaminaNow());
}

std::string RecoveryNote(PlayerDataManager& player) {
    // Being full is checked first, so the time span is asked for only while a heart is still to
    // come.
    if (player.IsStaminaFull()) return Localize("ui.NoLife_Full");
    return Localize("ui.NoLife_Wait", TimeUtil::TimeSpanToStringSec(player.GetStaminaRecoveryTimeSpan()));
}

std::string VideoNote(PlayerDataManager& player) {
    if (!player.IsMoviePlayable()) return Localize("ui.NoLife_NoVideo");
    return Localize("ui.NoLife_Body", MasterManager::Instance()->generalSettings.StaminaMovieAdd, player.GetMovieNow());
}

}  // namespace

Node BuildNoLifeWindow(Node screen) {
    const Node root = screen.Child("NoLife").Stretch();
    root.Add<PanelGroup>();
    auto& logic = root.Add<NoLifeWindow>();
    // The window and its way out must share the trigger of the logic, or the two would not start
    // the same closing animation.
    const ui::WindowMotion motion{.closeTrigger = logic.trgWindowClose};
    const Node window = ui::Window(root, "ui.NoLife_Title", {590, 630}, motion);
    ui::WayOut(window, root, motion);

    const Node well = ui::Image(window, "well", {490, 240}).At({0, 120});
    const Node heart = anim::Pulse(ui::Image(well, "heart_large").At({0, 28}), 0.04f);
    Follow(ui::Text(heart, "", ui::Outlined(68, ui::ShadeOf(ui::Hue::Red))).At({0, 4}), HeartCount);
    Follow(ui::Text(well, "", ui::Body(28)).Size({450, 40}).At({0, -82}), RecoveryNote);
    Follow(ui::Wrapped(ui::Text(window, "", ui::Body(26)), {490, 120}).At({0, -76}), VideoNote);

    const Node watch =
        ui::WithIcon(ui::PrimaryButton(window, "ui.NoLife_Watch", {420, 100}), "icon_video").At({0, -208});
    logic.Btn_WatchMovie = ui::Companion(watch);
    return root;
}

}  // namespace hx
