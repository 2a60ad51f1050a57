/*
 * Builds the windows that belong to the popup: scrolling documents, the welcome window with its
 * terms, and the beta options. Each is a stretched root with a window whose animator sits on that
 * root, so opening and closing means setting a trigger there. The controls go to the PopupCanvas,
 * while the behaviour that is purely visual is bound here. The welcome window closes by a rule of
 * its own that joins the tick with the button, and the beta window follows a hidden node that the
 * popup switches.
 */
#include "content/screens/front_parts.h"
#include "data/localized_text.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "flow/screens/popup_canvas.h"

namespace hx {
namespace {

using ui::Hue;

// Accepting takes the tick and the button, in either order. Until the tick is there, the button points at it.
void CloseWhenAccepted(Node root, PopupCanvas& popup) {
    // The flag is shared by handlers that outlive this function, hence the shared pointer.
    const auto isPressed = std::make_shared<bool>(false);
    // Runs after either step. Tick first: nothing is pressed yet, so the window stays until the
    // button is clicked. Button first: the press is remembered, and the later tick closes the
    // window without a second click.
    const auto closeIfAgreed = [root, &popup, isPressed] {
        if (*isPressed && popup.TermofServiceCheck->isOn())
            root.Get<Animator>().SetTrigger(ui::WindowMotion().closeTrigger);
    };
    popup.TermofServiceCheck->onClick.Bind(closeIfAgreed);
    // Leaving by the close button forgets the press. Otherwise a tick after the next opening would
    // close the window at once.
    popup.TermofServiceClose->onClick.Bind([isPressed] { *isPressed = false; });
    popup.TermofServiceAccept->onClick.Bind([&popup, isPressed, closeIfAgreed] {
        *isPressed = true;
        closeIfAgreed();
        // The hand is looked up by the name that BuildTermsWindow gives it under the check box.
        Object& check = popup.TermofServiceCheck->object();
        if (!popup.TermofServiceCheck->isOn()) check.Find("Hand")->SetActive(true);
    });
}

Node VolumeRow(Node page, const char* textId, float y) {
    ui::Aligned(ui::Label(page, textId, ui::Body(26)).Size({140, 40}), Anchor::left).At({-256, y});
    const Node slider = ui::Slider(page, ui::NameAfter(textId, "Volume"), 270).At({36, y});
    ui::Text(slider, "", ui::Body(24)).Named("Text").At(Anchor::right, {52, 0});
    return slider;
}

Node BetaSwitch(Node page, const char* textId, float y) {
    return ui::CheckBox(page, ui::NameAfter(textId, "Switch"), Localize(textId), {516, 64}).At({0, y});
}

}  // namespace

// The text's paragraphs are parted by empty lines, and the first line of each is its heading.
Node BuildDocumentWindow(Node parent, const std::string& name) {
    const Node root = parent.Child(name).Stretch();
    const Node window = ui::Window(root, "ui." + name + "_Title", {650, 780});
    ui::WayOut(window, root);
    const Node content = ui::ContentOf(ui::ScrollList(window, "Text", {560, 620}, 6).At({4, -6}));

    // The added empty line ends the last paragraph like the others, so the loop needs no special
    // case for it.
    const std::string text = Localize("ui." + name + "_Text") + "\n\n";
    // Take "A\nb\n\nC\nd" with the added ending. The first round finds the end at 3 and the
    // heading's end at 1, which gives "A" and "b". The next starts at 5 and gives "C" and "d";
    // then the start is 10, the length of the text, and the search fails.
    for (size_t start = 0, end = 0; (end = text.find("\n\n", start)) != std::string::npos; start = end + 2) {
        // The body begins one past this line break, so a paragraph needs at least one line under
        // its heading.
        const size_t headingEnd = text.find('\n', start);
        const auto add = [&](size_t from, size_t to, const TextStyle& style) {
            ui::Wrapped(ui::Text(content, text.substr(from, to - from), style), {530, 0}).Get<Label>().alignment =
                Anchor::topLeft;
        };
        add(start, headingEnd, ui::Body(30, ui::ColorOf(Hue::Purple)));
        add(headingEnd + 1, end, ui::Body(26));
        content.Child("Gap").Size({0, 12});
    }
    return root;
}

void BuildTermsWindow(Node root, PopupCanvas& popup, Node terms, Node privacy) {
    const Node window = ui::Window(root, "ui.Welcome_Title", {630, 700});
    anim::Bob(ui::Image(window, "hud_witch_cheer").At({-180, 178}));
    ui::Paragraph(window, "ui.Welcome_Body", {350, 200}, ui::Body(26)).At({92, 174});
    ui::Opens(ui::Button(window, "ui.Popup_Terms", Hue::Blue, {256, 72}), terms).At({-134, 10});
    ui::Opens(ui::Button(window, "ui.Popup_Privacy", Hue::Blue, {256, 72}), privacy).At({134, 10});

    // The well is made before the check box at the same place, so it lies behind it.
    ui::Image(window, "well", {530, 96}).At({0, -100});
    const Node check = ui::CheckBox(window, "Agree", Localize("ui.Welcome_Agree"), {490, 96}).At({0, -100});
    anim::Bob(ui::Image(check, "tutorial_hand").Named("Hand").At(Anchor::left, {52, -62}).Hidden(), 8, 0.7f);

    popup.PrivacyPolicyAndTermofService = root;
    popup.TermofServiceCheck = check;
    popup.TermofServiceAccept = ui::PrimaryButton(window, "ui.Welcome_Accept", {380, 100}).At({0, -244});
    popup.TermofServiceClose = ui::WayOut(window, root);
    // Must stay last, since it binds handlers to the three controls stored just above.
    CloseWhenAccepted(root, popup);
}

void BuildBetaWindow(Node parent, PopupCanvas& popup) {
    const Node root = parent.Child("Beta").Stretch();
    const Node window = ui::Window(root, "ui.Popup_Beta", {620, 740});
    const Node page = window.Child("Options");
    const Node request = root.Child("Request").Hidden();
    popup.BetaMenuWindow = request;
    // This button is not a WayOut. It is handed to the popup, and the window does not move until
    // the request node changes.
    popup.CloseBetaMenu = ui::AnswersBackKey(ui::CloseButton(window));
    // The popup would show and hide the window at once, so it gets a stand-in that the window follows.
    root->Observe([request] { return request->IsActiveSelf(); },
                  [root, motion = ui::WindowMotion()](bool isShown) {
                      root.Get<Animator>().SetTrigger(isShown ? motion.openTrigger : motion.closeTrigger);
                  });

    // Positions are set by hand: the volume rows step down by 70 and the switches by 66. A fourth
    // switch would stand at -154 and run into the button at -186, whose upper edge is at -148.
    popup.sldMusicVolume = VolumeRow(page, "ui.Popup_Music", 262);
    popup.sldSoundVolume = VolumeRow(page, "ui.Popup_Sound", 192);
    popup.sldVoiceVolume = VolumeRow(page, "ui.Beta_Voice", 122);
    popup.tglAllMembers = BetaSwitch(page, "ui.Beta_AllMembers", 44);
    popup.tglUnlockAllLevels = BetaSwitch(page, "ui.Beta_UnlockAllLevels", -22);
    popup.tglCoinDrop = BetaSwitch(page, "ui.Beta_CoinDrop", -88);
    popup.btnAddOneHourLife =
        ui::WithIcon(ui::Button(page, "ui.Beta_Hour", Hue::Green, {500, 76}), "icon_heart").At({0, -186});
    popup.btnRestoreDefaultBetaOption =
        ui::WithIcon(ui::Button(page, "ui.Beta_Restore", Hue::Blue, {500, 76}), "icon_undo").At({0, -276});
}

}  // namespace hx
