/*
 * Builds the window shown when a stage is won, with score, stars, coins, buttons and confetti. The
 * builders hang nodes into the window and hand the ones that change to the canvas or to inject
 * components on the root. Two animators run side by side: the root's brings in coins and buttons
 * and plays the payout, while the one on the stars node lands the stars according to "Rating".
 * They meet in "Shown", which speeds up the stars.
 */
#include "content/screens/front_parts.h"
#include "content/screens/front_screens.h"
#include "engine/draw/particles.h"
#include "flow/screens/coin_inject.h"
#include "flow/screens/score_inject.h"
#include "flow/screens/star_inject.h"
#include "flow/screens/success_canvas.h"
#include "framework/number.h"
#include "framework/sound.h"

namespace hx {
namespace {

using ui::Hue;

constexpr int starCount = 3;
constexpr float wellWidth = 510;

// Makes the emitter while the screen is built, so that an animation callback has nothing to do but
// call Play. The callbacks keep its address, so the emitter must live as long as the states that
// use it.
Particles& Burst(Node parent, Picture picture, int count) {
    return parent.Child("Burst").Add<Particles>(ParticleStyle{.pictures = {picture},
                                                              .burst = count,
                                                              .life = {0.4f, 0.8f},
                                                              .size = {22, 44},
                                                              .speed = {260, 520},
                                                              .spin = {-200, 200},
                                                              .gravity = {0, -500},
                                                              .drag = 2},
                                                false);
}

// The stars that were earned land one after another.
Node BuildStars(Node window) {
    const Node stars = window.Child("Stars").At({0, 196});
    auto& animator = stars.Add<Animator>();
    // Points at the last state of the chain, the one that the next star is to follow. It begins
    // with a pause of 0.35 s before the first star.
    AnimState* before = &animator.State("Waiting", 0.35f);
    for (int i = 0; i < starCount; ++i) {
        // Runs through -1, 0 and 1. The left star sits at x -156 and is turned by 14, the right
        // one mirrors it, and the middle one stands upright, larger and a little higher.
        const auto side = float(i - 1);
        const Node socket =
            ui::Icon(stars, "star_off", i == 1 ? 168 : 136).At({side * 156, i == 1 ? 10 : -16}).Rotate(side * -14);
        const Node star = ui::Icon(socket, "star_on", socket->size.x).Hidden();
        const std::string name = "Star" + std::to_string(i + 1);
        // A star can be reached only through the one before it, and each step asks for one more
        // point of "Rating". With a rating of 2 the chain passes Star1 and Star2 and stops there;
        // with 0 it stays in "Waiting".
        before->Then(name, IfAtLeast("Rating", i + 1));
        // The star shrinks onto its socket until 0.18 s, when sparks and sound go off, so the two
        // times must change together. At normal speed the third star lands at 0.35 + 0.4 + 0.4 +
        // 0.18 = 1.33 s, within the 1.6 s of the root's "Entering".
        before = &anim::FadeIn(animator.State(name, 0.4f), star, 0, 0.1f)
                      .Show(star)
                      .Key(star, Prop::Scale, {{0, 2.6f}, {0.18f, 0.9f, Ease::InQuad}, {0.36f, 1, Ease::OutBack}})
                      .Key(star, Prop::Rotation, {{0, 70}, {0.18f, 0}})
                      .Call(0.18f, [sparks = &Burst(socket, "star_small_on", 10)] {
                          sparks->Play();
                          PlayOneShot(Sound::スター獲得);
                      });
    }
    return stars;
}

void BuildScore(Node window, Node root) {
    const Node well = ui::Image(window, "well", {wellWidth, 164}).Named("Score").At({0, -16});
    ui::Label(well, "ui.Success_Score", ui::Body(26)).At({0, 56});
    root.Add<ScoreInject>().scoreNumber = ui::Number(well, ui::Digits::Gold, 68).At({0, -1});
    const Node bonus = well.Child("Bonus").At({0, -57});
    ui::Aligned(ui::Label(bonus, "ui.Success_Bonus", ui::Body(22, ui::softBrown)), Anchor::right);
    const Node points = ui::Number(bonus, ui::Digits::Brown, 28, TextAlign::Left).At({10, 0});
    root.Add<BonusScoreInject>().scoreNumber = points;
    // The value is read back from the number itself, so the row follows whoever writes it: 0
    // leaves the row transparent, and a first point brings it out.
    bonus->Observe([points] { return points.Get<Number>().value > 0; },
                   [bonus](bool any) { bonus.Alpha(any ? 1 : 0); });
    ui::StagePlate(window, root).At({0, 88}).Scale(0.9f);
}

// The coins won, and beside them the offer of more for as long as it stands.
Node BuildCoins(Node window, Node root, SuccessCanvas& success) {
    const Node row = ui::Row(window, 22).Named("Reward").At({0, -156});
    const Node plate = ui::CounterPlate(row, "Coins", "icon_coin", 190);
    auto& coins = root.Add<CoinInject>();
    coins.resultCoin = true;
    coins.coinNumber = ui::Number(plate, ui::Digits::Brown, 40).At({18, 1});

    const Node offer = row.Child("Offer").Size({270, 78});
    const Node watch = anim::Pulse(ui::WithIcon(ui::Button(offer, "", Hue::Purple, offer->size), "icon_video"), 0.03f);
    // The button is made without a text. Its label goes to the canvas as movieCoinText, and the
    // coin icon is laid beside it.
    success.MovieReward = watch.Named("MovieReward");
    success.movieCoinText = watch.Find("Face/Label").Stretch({80, 76, 2, 8});
    ui::Icon(watch.Find("Face"), "icon_coin", 50).At(Anchor::right, {-48, 3});
    success.movieButtonCanvasGrp = offer.Add<PanelGroup>();
    // The group's interactable flag decides whether the offer is there at all: clearing it takes
    // the node off the row instead of leaving a dead button.
    offer->Observe([offer] { return offer.Get<PanelGroup>().interactable; },
                   [offer](bool isOpen) { offer->SetActive(isOpen); });
    // The caller scales what it gets here. Returning the plate and not the row keeps the offer
    // beside it from being scaled along.
    return plate;
}

Node BuildButtons(Node window, SuccessCanvas& success) {
    const Node buttons = window.Child("Buttons").At({0, -264});
    // One group holds all three buttons, so they can be enabled or blocked together.
    success.mainButtonCanvasGrp = buttons.Add<PanelGroup>();
    success.ReturnMap = ui::RoundButton(buttons, "icon_map", Hue::Blue, 96).Named("ReturnMap").At({-206, 0});
    success.SuccessRestart = ui::RoundButton(buttons, "icon_retry", Hue::Orange, 96).Named("Restart").At({206, 0});
    success.SuccessNext = ui::PrimaryButton(buttons, "ui.Success_Next", {290, 100});
    return buttons;
}

// The source lies 30 above the top edge and is 1300 wide, so the pieces drift into view from
// outside instead of appearing in mid-air.
void BuildConfetti(Node modal) {
    modal.Child("Confetti")
        .At(Anchor::top, {0, 30})
        .Add<Particles>(ParticleStyle{.pictures = {"fx_confetti"},
                                      .colors = {ui::gold, ui::LightOf(Hue::Red), ui::LightOf(Hue::Blue),
                                                 ui::LightOf(Hue::Green), ui::LightOf(Hue::Purple)},
                                      .burst = 30,
                                      .rate = 45,
                                      .duration = 2.5f,
                                      .area = {1300, 20},
                                      .life = {2.5f, 4},
                                      .size = {16, 26},
                                      .speed = {180, 420},
                                      .direction = {245, 295},
                                      .rotation = {0, 360},
                                      .spin = {-320, 320}});
}

}  // namespace

void BuildSuccess(Node root) {
    auto& success = ui::Screen(root, SortingLayer::Screen).Add<SuccessCanvas>();
    const Node frame = root.Child("Frame").Stretch();
    const Node window = ui::Window(frame, "ui.Success_Title", {610, 720}, {.startsOpen = true});
    // The rays go into the window's parent as its first child, which draws them behind the window.
    ui::Rays(*window->parent(), 1500, ui::paleGold.WithAlpha(0.4f)).At({0, 150})->SetSiblingIndex(0);
    BuildScore(window, root);
    const Node stars = BuildStars(window);
    root.Add<StarInject>().starAnimator = stars;
    const Node coins = BuildCoins(window, root, success);
    const Node buttons = BuildButtons(window, success);
    BuildConfetti(frame.Find("Modal"));

    // A touch hurries the ceremony along.
    auto& animator = anim::OneShot(root);
    // The coins pop in from 0.5 s and the buttons from 0.7 s. TrgOut leaves for "Shown" at once,
    // whatever has been reached by then.
    anim::PopIn(anim::PopIn(animator.State("Entering", 1.6f), coins, 0.5f), buttons, 0.7f)
        .Call(0, &OneShotAnimator::KeepFps60, 3.0f)
        .On("TrgOut", "Shown")
        .Then("Shown");
    // Both scales are set outright because a touch may come before the pops are done; at 0.3 s,
    // for instance, neither has begun. The stars play on from where they are at three times the
    // speed. After an untouched entrance they are through already, as their chain takes 1.55 s.
    animator.State("Shown")
        .Set(coins, Prop::Scale, 1)
        .Set(buttons, Prop::Scale, 1)
        .OnEnter([stars] { stars.Get<Animator>().speed = 3; })
        .On(success.Trgx2Coin, "Paying");
    // Ends in "Shown" again, which puts the plate back to scale 1 and listens for the trigger
    // anew.
    anim::Bump(animator.State("Paying", 0.6f), coins, 1.4f)
        .Call(0,
              [shower = &Burst(coins, "icon_coin", 18)] {
                  shower->Play();
                  PlayOneShot(Sound::コイン獲得);
              })
        .Then("Shown");
}

}  // namespace hx
