/*
 * Builds the achievement list and the toast that announces a finished achievement. Both components
 * sit on the one screen root, with their panels as its children, and receive their nodes through
 * fields. Texts and amounts are left blank here, and BuildRow is passed on as a template instead
 * of being called.
 */
#include "content/screens/front_parts.h"
#include "content/screens/map_screens.h"
#include "data/achievement_controller.h"
#include "flow/screens/achievement_clone.h"
#include "flow/screens/achievement_display.h"
#include "flow/screens/achievement_window.h"
#include "flow/screens/refresh_button.h"
#include "framework/number.h"

namespace hx {
namespace {

// Used for both the display time and the length of the pop animation, so that the toast has shrunk
// away just as its time runs out.
constexpr int toastSeconds = 3;

void BuildProgress(Node row, AchievementClone& clone) {
    // The frame spans the row, so the width of -232 is an inset: a row 600 wide gives 368. Shifted
    // 4 to the left, it leaves 112 for the icon and 120 for the reward.
    const Node frame = ui::Image(row, "gauge_frame", {0, 48}).Anchors(Anchor::bottomLeft, Anchor::bottomRight);
    frame.Size({-232, 48}).At({-4, 40});
    const Node full = frame.Child("Full").Stretch({10, 10, 10, 10});
    clone.scoreGaugeRect = full;
    // Equal to the height inside the frame, 48 less 10 above and below.
    clone.scoreGaugeMinWidth = 28;
    clone.gaugeScore = ui::Image(full, "gauge_fill").Pivot(Anchor::left).At(Anchor::left, {});
    const auto [score, goal] = ui::NumberOutOf(frame, {}, ui::Digits::White, 32);
    clone.numberScore = score;
    clone.reqNumber = goal;
}

void BuildReward(Node row, AchievementClone& clone) {
    const Node well = ui::Image(row, "well", {100, 112}).Named("Reward").At(Anchor::right, {-62, 2});
    clone.rewIcon = ui::Icon(well, {}, 80).At({0, 8});
    clone.rewCoinNumber = ui::Number(well, ui::Digits::White, 32).At({0, -36});
    clone.rewLock = ui::Icon(well, "icon_lock", 42).At({28, -32});
    clone.rewLock2 = ui::Icon(well, "icon_unlock", 42).At({28, -32});
}

void BuildRow(Node row) {
    row.Size({0, 140}).Add<Image>("card");
    auto& clone = row.Add<AchievementClone>();
    clone.achievementIcon = ui::Icon(row, {}, 84).At(Anchor::left, {58, 2});
    clone.completeIcon = ui::Icon(row, "icon_done", 52).At(Anchor::left, {80, -32});
    const Node description = ui::Aligned(ui::Wrapped(ui::Text(row, "", ui::Body(24)), {}), Anchor::left);
    // Insets run left, right, top, bottom. The lowest 68 stay clear for the gauge, which is 48
    // high around a centre 40 above the foot and so reaches up to 64.
    clone.descriptionText = description.Stretch({116, 122, 10, 68});
    BuildProgress(row, clone);
    BuildReward(row, clone);
}

void BuildList(Node root) {
    auto& list = root.Add<AchievementWindow>();
    const Node panel = root.Child("AchievementList").Stretch();
    // The rows are put away only when the window is out of sight.
    const ui::WindowMotion motion{.onClosed = [&list] { list.SwitchWindow(false); }};
    const Node window = ui::ListWindow(panel, "ui.Map_Achievements", motion);
    list.windowUI = panel.Add<PanelGroup>();
    list.TrgOpen = motion.openTrigger;
    list.TrgClose = motion.closeTrigger;
    list.achievementCloneTemplate = {"Achievement", BuildRow};
    list.achievementHolder = ui::ContentOf(ui::ScrollList(window, "List", {}, 8).Stretch({38, 30, 76, 40}));

    const Node refresh =
        ui::RoundButton(window, "icon_retry", ui::Hue::Blue, 76).Named("Refresh").At(Anchor::topLeft, {22, -22});
    // The capture adds the RefreshButton once, while the handler is being bound; a click then
    // calls that same component.
    refresh.Get<Button>().onClick.Bind([&button = refresh.Add<RefreshButton>()] { button.UseRefreshButton(); });
}

// It pops up over whatever is showing, clear of the windows' headings and buttons, and lets touches through.
void BuildToast(Node root) {
    auto& display = root.Add<AchievementDisplay>();
    display.displayTime = toastSeconds;
    // In landscape the plate shrinks to 448 by about 95, so a centre at (232, 54) keeps it 8 from
    // the left edge and about 6 from the foot.
    const Node toast =
        ui::ByAspect(root.Child("Toast"), {Anchor::top, {0, -68}, 0.92f}, {Anchor::bottomLeft, {232, 54}, 0.7f});
    toast.Add<SortingGroup>().sorting = {SortingLayer::Popup, 100};
    display.displayUI = toast.Add<PanelGroup>();

    const Node plate = ui::Image(toast, "toast_plate", {640, 136});
    ui::Rays(plate, 150, ui::gold).At(Anchor::left, {80, 2});
    display.itemIcon = ui::Icon(plate, {}, 88).At(Anchor::left, {80, 2});
    ui::Aligned(ui::Label(plate, "ui.Achievement_Done", ui::Golden(28)), Anchor::left).At(Anchor::left, {148, 32});
    const Node text = ui::Wrapped(ui::Text(plate, "", ui::Body(24, ui::cream)), {460, 60});
    display.displayText = ui::Aligned(text, Anchor::left).At(Anchor::left, {148, -18});

    constexpr float pop = 0.3f;
    toast.Add<Animator>()
        .State("Passing", toastSeconds)
        .Key(plate, Prop::Scale,
             {{0, 0}, {pop, 1, Ease::OutBack}, {toastSeconds - pop, 1}, {toastSeconds, 0, Ease::InBack}});
}

}  // namespace

void BuildAchievements(Node root) {
    ui::Screen(root, SortingLayer::Screen, 10);
    root.Add<AchievementController>();
    BuildList(root);
    BuildToast(root);
}

}  // namespace hx
