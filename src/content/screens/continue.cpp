/*
 * Builds the screen that offers an extra move or giving up when a stage has failed. ContinueCanvas
 * receives the text node for the reason, the two text ids for it, both buttons and the heart that
 * breaks.
 */
#include "content/screens/front_parts.h"
#include "content/screens/front_screens.h"
#include "flow/screens/continue_canvas.h"

namespace hx {

void BuildContinue(Node root) {
    auto& screen = ui::Screen(root, SortingLayer::Screen).Add<ContinueCanvas>();
    const Node window = ui::Window(root, "ui.Continue_Title", {600, 660}, {.startsOpen = true});
    ui::Image(window, "well", {500, 216}).At({0, 146});
    anim::Sway(anim::Bob(ui::Image(window, "hud_witch_worried").At({0, 146}).Scale(1.1f)), 3, 2);
    screen.failureText = ui::Wrapped(ui::Text(window, "", ui::Body(28)), {500, 96}).Named("Reason").At({0, -18});
    screen.failureNormal = "ui.Continue_NoMoves";
    screen.failureShuffle = "ui.Continue_Shuffled";

    screen.ExtraMove =
        ui::WithIcon(ui::PrimaryButton(window, "ui.Continue_ExtraMove", {440, 100}), "icon_plus").At({0, -128});
    const Node giveUp =
        ui::WithIcon(ui::Button(window, "ui.Continue_GiveUp", ui::Hue::Purple, {360, 80}), "heart_broken")
            .At({0, -238});
    screen.Retry = giveUp;
    // Comes after the button and the window, as it binds to the one and fades out the other.
    screen.heartBreakAnime = ui::HeartBreak(root, giveUp, root.Find("Modal"));
    ui::FadesWhenDismissed(root);
}

}  // namespace hx
