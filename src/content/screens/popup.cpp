/*
 * Builds the options popup, which also serves as the pause menu, together with the developer's
 * tools and the document windows it can open. The builders fill a column with rows and hand each
 * control to the PopupCanvas, which holds the logic. The body is opened and closed by an animator
 * on the root, driven by one trigger that buttons and code share. Order matters in BuildPopup:
 * later children lie over earlier ones, and some steps read controls that earlier steps have
 * stored in the popup.
 */
#include "content/screens/front_parts.h"
#include "content/screens/front_screens.h"
#include "data/game_env.h"
#include "engine/ui/toggle.h"
#include "flow/facebook_manager.h"
#include "flow/screens/hud_canvas.h"
#include "flow/screens/popup_canvas.h"
#include "flow/screens/title_canvas.h"
#include "framework/button_dependencies.h"
#include "framework/toggle_dependencies.h"

namespace hx {
namespace {

using ui::Hue;

constexpr float windowWidth = 580;
constexpr float rowWidth = 480;

ButtonDependencies& MenuButton(Node column, const char* textId, Hue hue, Picture icon) {
    return ui::Companion(ui::WithIcon(ui::Button(column, textId, hue, {420, 84}), icon));
}

ToggleDependencies& SoundRow(Node column, const char* textId, Picture icon) {
    // The row is named after its text id, so the two sound rows stay distinct although both hold a
    // node called "Switch".
    const Node row = ui::Image(column, "well", {rowWidth, 84}).Named(ui::NameAfter(textId, "Row"));
    ui::Icon(row, icon, 56).At(Anchor::left, {50, 0});
    ui::Aligned(ui::Label(row, textId, ui::Body(32)).Size({230, 48}), Anchor::left).At(Anchor::left, {96, 0});
    return ui::Switch(row, "Switch", ui::Lit::WhileOff).At(Anchor::right, {-76, 0}).Add<ToggleDependencies>();
}

void BuildLinks(Node column, PopupCanvas& popup, Node credits, Node privacy, Node terms) {
    const Node row = ui::Row(column, 4).Named("Links").Size({0, 146});
    // Each link is a slot with the caption low and the button above it. Opens ties the button to
    // its window here, so the popup receives a button that already works.
    const auto link = [row](const char* textId, Picture icon, Node window) -> ButtonDependencies& {
        const Node slot = row.Child("Link").Size({160, 146});
        ui::Label(slot, textId, ui::Body(23)).Size({154, 32}).At({0, -54});
        const Node button = ui::SquareButton(slot, icon, Hue::Purple, 108).Named(ui::NameAfter(textId, "Link"));
        return ui::Companion(ui::Opens(button, window).At({0, 16}), row);
    };
    popup.cfgCredit = link("ui.Popup_Credits", "icon_trophy", credits);
    popup.cfgPpPrivacyPolicy = link("ui.Popup_Privacy", "icon_lock", privacy);
    popup.cfgPpTermofService = link("ui.Popup_Terms", "icon_book", terms);
}

void BuildMenuButtons(Node column, PopupCanvas& popup) {
    popup.cfgNotify = MenuButton(column, "ui.Popup_Notify", Hue::Blue, "icon_info");
    popup.cfgLanguage = MenuButton(column, "ui.Popup_Language", Hue::Blue, "icon_swap");
    popup.cfgFacebook = MenuButton(column, "ui.Popup_SignIn", Hue::Blue, "icon_units");
    // The flag is watched instead of being read once, so the button also follows a change that
    // comes after the popup was built.
    popup.Observe([] { return FacebookManager::Instance()->facebookDisable; },
                  [&popup](bool isOff) { popup.cfgFacebook->SetActive(!isOff); });
    popup.OpenBetaMenu = MenuButton(column, "ui.Popup_Beta", Hue::Purple, "icon_gear");
    popup.cfgPpExit = MenuButton(column, "ui.Popup_Exit", Hue::Blue, "icon_home");
    popup.cfgPpRestart = MenuButton(column, "ui.Popup_Restart", Hue::Blue, "icon_retry");
    popup.cfgPpRetire = MenuButton(column, "ui.Popup_Retire", Hue::Purple, "heart_broken");
    popup.cfgPpBack2Play = MenuButton(column, "ui.Popup_Back", Hue::Green, "icon_play");
}

// The parchment is as tall as the buttons that the moment calls for.
Node BuildFrame(Node column, PopupCanvas& popup) {
    // The width is fixed and the height is left to the layout, which adds 72 above the buttons and
    // 50 below. The frame is stretched over the column and so takes on whatever height results.
    column.Size({windowWidth, 0}).Get<LinearLayout>().padding = {.top = 72, .bottom = 50};
    const Node frame = ui::Parchment(column, "ui.Popup_Options", {windowWidth, 0}).Named("Frame").Stretch();
    const Node options = frame.Find("Ribbon/Label");
    popup.txtOption = options;
    // Both titles share the ribbon and the style of the first, so the popup can swap them. The
    // parchment has to be built before, since its label is looked up by path.
    popup.txtPause =
        ui::Label(frame.Find("Ribbon"), "ui.Popup_Pause", options.Get<Label>().style).Stretch({70, 70, 12, 34});
    return frame;
}

void BuildDeveloperRow(Node body, PopupCanvas& popup) {
    const Node panel = ui::Image(body, "panel_dark").Named("DevPopup");
    auto& grid = panel.Add<GridLayout>();
    grid.cellSize = {160, 64};
    grid.spacing = {6, 6};
    // The names serve twice, as the end of the text id and for telling the buttons apart: "Edit"
    // shows "ui.Dev_Edit".
    for (const char* name : {"Develop", "Edit", "Shuffle", "Share", "Prev", "Next", "TestPlay"}) {
        ui::Button(panel, std::string("ui.Dev_") + name, Hue::Yellow, grid.cellSize);
    }
    // The seven cells fit both shapes. At a width of 700 four columns take 4 * 160 + 3 * 6 = 658,
    // which gives two rows; at 200 there is room for one column, whose seven rows take 7 * 64 + 6
    // * 6 = 484 of the 530.
    popup.devPopup =
        ui::ByAspect(panel, {Anchor::bottom, {0, 128}, 1, Vec2{700, 176}}, {Anchor::left, {112, 0}, 1, Vec2{200, 530}});
    // On a plate of its own, since the foot of the screen holds labels of the board's screens.
    const Node stageLine = ui::Image(body, "pill_dark", {700, 30}).Named("DebugInfo").At(Anchor::bottom, {0, 20});
    stageLine.Add<Label>("", ui::Outlined(20));
    popup.DebugInfo = stageLine;
}

// Every screen brings a button of its own for players. With this one a developer reaches the popup from anywhere.
Node BuildConfigPanel(Node root) {
    const Node panel = ui::RoundButton(root, "icon_gear", Hue::Orange, 72).Named("ConfigPanel");
    ui::ByAspect(panel, {Anchor::bottomRight, {-42, 214}}, {Anchor::bottomLeft, {44, 100}});
    // The level editor needs the room, and its pause button always works. The title has a gear of its own in sight.
    const auto isPainting = [] { return GameEnv::Instance()->IsEditing() && HUDCanvas::Instance(); };
    // Just the button and its face are switched, and the panel itself stays active.
    panel->Observe([=] { return GameEnv::Instance()->isDebugMenu && !isPainting() && !TitleCanvas::Instance(); },
                   [panel](bool isShown) {
                       panel.Get<Button>().SetEnabled(isShown);
                       panel.Find("Face")->SetActive(isShown);
                   });
    return panel;
}

// The one trigger both opens and closes. Whichever of code and animation comes first, the other follows; a body that
// the code has hidden already is shown for as long as it takes to close.
void Animate(Node root, Node body, Node window) {
    // The handlers below keep references to the canvas and its controller. Both live on the root
    // beside the animator, so they last as long as it does.
    auto& popup = root.Get<PopupCanvas>();
    auto& ctrl = root.Add<PopupCanvasCtrl>();
    // Swallows touches while the body moves. It starts out shown, is hidden in "Open" and returns
    // in "Closing", so no button below it can be clicked halfway through.
    const Node shield = ui::BlockTouches(body.Child("Shield").Stretch());
    auto& animator = root.Add<Animator>();
    animator.State("Closed").Set(body, Prop::Alpha, 0).On(popup.OpenCloseTrigger, "Opening");
    anim::FadeIn(animator.State("Opening", 0.25f), body, 0, 0.12f)
        .OnEnter([&] {
            // If code has opened the popup already, the animation just plays; otherwise it opens
            // the popup itself. The check keeps the opening from running twice, and the one in
            // "Closing" does the same for the close.
            if (!popup.IsOpen()) ctrl.PopupCanvasOpen();
            // Covers the whole opening, which takes 0.25 seconds.
            GameEnv::KeepFps60(0.3f);
        })
        .FromTo(window, Prop::Scale, 0.7f, 1, Ease::OutBack)
        .Then("Open");
    animator.State("Open").Hide(shield).On(popup.OpenCloseTrigger, "Closing");
    anim::FadeOut(animator.State("Closing", 0.16f), body, 0, 0.16f)
        .Show(body)
        .Show(shield)
        .FromTo(window, Prop::Scale, 1, 0.85f, Ease::InQuad)
        .OnExit([&] {
            if (popup.IsOpen()) ctrl.PopupCanvasClose();
        })
        .Then("Closed");
}

}  // namespace

void BuildPopup(Node root) {
    auto& popup = ui::Screen(root, SortingLayer::Popup).Add<PopupCanvas>();
    const Node configPanel = BuildConfigPanel(root);
    const Node body = root.Child("ConfigCopy").Stretch().Hidden();
    BuildBetaWindow(root, popup);
    // Welcome is created before the documents so that they open above it, but it is filled after
    // them because its buttons need their nodes.
    const Node welcome = root.Child("Welcome").Stretch();
    const Node credits = BuildDocumentWindow(root, "Credits");
    const Node privacy = BuildDocumentWindow(root, "Privacy");
    const Node terms = BuildDocumentWindow(root, "Terms");
    BuildTermsWindow(welcome, popup, terms, privacy);

    const Node sheet = body.Child("Sheet").Stretch();
    ui::Backdrop(sheet);
    const Node column = ui::Column(ui::ShrinkToScreen(sheet.Child("Fit"), {620, 880}), 12).Named("Window");
    const Node close = ui::AnswersBackKey(ui::CloseButton(BuildFrame(column, popup)));
    popup.cfgPpMusic = SoundRow(column, "ui.Popup_Music", "icon_music");
    popup.cfgPpSound = SoundRow(column, "ui.Popup_Sound", "icon_sound");
    ui::Image(column, "divider", {300, 20});
    BuildLinks(column, popup, credits, privacy, terms);
    BuildMenuButtons(column, popup);
    BuildDeveloperRow(body, popup);
    // Has to come after the sheet and the developer row, so that the shield becomes the body's
    // last child and covers both.
    Animate(root, body, column);

    // The three buttons merely pull the trigger, and the animator's state decides what it means:
    // "Closed" goes to "Opening" and "Open" to "Closing".
    for (const Node button : {configPanel, close, Node(popup.cfgPpBack2Play->object())}) {
        button.Get<Button>().onClick.Bind([root, &popup] { root.Get<Animator>().SetTrigger(popup.OpenCloseTrigger); });
    }
    // The heart replaces the sheet and not the body, so the developer row is left alone. The
    // retire button must have been stored by BuildMenuButtons before this line.
    popup.heartBreakAnime = ui::HeartBreak(root, popup.cfgPpRetire->object(), sheet);
}

}  // namespace hx
