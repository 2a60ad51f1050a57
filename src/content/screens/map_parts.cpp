/*
 * Builds the shared pieces of the chapter map's windows: parchment, plates, number pairs, portrait
 * discs and the goal row. Each function makes nodes under the given parent and returns the one
 * that callers place or look inside. Parts that must change later either poll a condition through
 * Observe, as the chapter plate does, or are handed to an inject widget that fills them. The goal
 * row does both: the widget gets the icons and a callback to dress them, while the slots around
 * the icons follow by themselves.
 */
#include "content/screens/map_parts.h"

#include "content/hud/goal_look.h"
#include "data/norma_data.h"
#include "flow/screens/coin_inject.h"
#include "flow/screens/norma_inject.h"
#include "framework/number.h"

namespace hx::ui {

// The parchment is made at the tall size, and ByAspect then picks among four places from 668 by
// 1000 to 1000 by 700. All of them sit 16 below the centre.
Node ListWindow(Node root, const std::string& titleId, const WindowMotion& motion) {
    constexpr Vec2 tall{668, 1000};
    const Node window = Parchment(Modal(root, {}, motion), titleId, tall);
    WayOut(window, root);
    const auto sized = [](Vec2 size) { return Place{.position = {0, -16}, .size = size}; };
    return ByAspect(window, sized(tall), sized({668, 980}), sized({850, 800}), sized({1000, 700}));
}

Node CounterPlate(Node parent, std::string name, Picture icon, float width) {
    const Node plate = BlockTouches(Image(parent, "pill", {width, 60})).Named(std::move(name));
    Icon(plate, icon, 72).Named("Icon").At(Anchor::left, {18, 1});
    return plate;
}

Node CoinPlate(Node parent, float width) {
    const Node plate = CounterPlate(parent, "Coins", "icon_coin", width);
    plate.Add<CoinInject>().coinText = Text(plate, "", Body(30)).Named("Count").Size({width - 76, 40}).At({18, 2});
    return plate;
}

// The part is aligned right and the whole left, so both grow away from the stroke and the gap
// stays the same for any digit count. With a height of 40 each number starts 12 from the middle
// and the stroke is 34 high.
Fraction NumberOutOf(Node parent, Vec2 position, Digits digits, float height) {
    const Node pair = parent.Child("Fraction").At(position);
    Text(pair, "/", digits == Digits::Brown ? Body(height * 0.85f) : Outlined(height * 0.85f)).Named("Stroke");
    return {Number(pair, digits, height, TextAlign::Right).Named("Part").At({-height * 0.3f, 0}),
            Number(pair, digits, height, TextAlign::Left).Named("Whole").At({height * 0.3f, 0})};
}

Node ChapterPlate(Node parent) {
    const Node plate = Image(parent, "pill_gold", {176, 32});
    const Node word = Label(plate, "ui.Map_Chapter", Body(20)).Size({116, 26}).At({-14, 1});
    const Node number = Number(plate, Digits::Brown, 24).At(Anchor::right, {-32, 0});
    const Node prologue = Label(plate, "ui.Map_Prologue", Body(20)).Size({150, 26}).At({0, 1});
    // The condition reads the value, not what is visible, so the hidden number can still bring the
    // chapter's word back. The captured reference holds because the Number is a child of the plate
    // that observes it.
    plate->Observe([&shown = number.Get<hx::Number>()] { return shown.value == 0; },
                   [=](bool isPrologue) {
                       prologue->SetActive(isPrologue);
                       word->SetActive(!isPrologue);
                       number->SetActive(!isPrologue);
                   });
    return plate;
}

Node PlayerPin(Node parent) {
    const Node pin = Image(parent, "map_pin");
    Icon(pin, "unit_akazukin_awake", 84).At({0, 12});
    return pin;
}

Node PortraitDisc(Node parent, Hue hue, float size) {
    const Node disc = Image(parent, "portrait_" + NameOf(hue), Vec2(size)).Named("Disc");
    Icon(disc, "icon_random_unit", size * 0.98f).Named("Portrait").At({0, size * 0.06f});
    return disc;
}

void ShowWith(Node slot, Node picture) {
    // The picture usually lies inside the slot, so its own flag is read. Asking whether it is
    // active together with its parents would keep a slot hidden for good once it was hidden.
    slot->Observe([picture] { return picture->IsActiveSelf(); }, [slot](bool isShown) { slot->SetActive(isShown); });
}

Node GoalWell(Node parent, NormaInject& goals) {
    constexpr float goalSize = 92;
    const Node well = Image(parent, "well", {516, 186}).Named("Goals");
    goals.normaText = Text(well, "", Body(26)).Named("Caption").Size({440, 34}).At(Anchor::top, {0, -24});
    const Node row = Row(well, 8).At({0, 4});
    // There is one slot for each goal a level can have, and normaItems keeps their order.
    for (int i = 0; i < Norma::VanishMax; ++i) {
        const Node slot = row.Child("Goal").Size({112, 92});
        Icon(slot, {}, goalSize).Named("Backing").At({0, -4});
        const Node icon = Icon(slot, {}, goalSize).Named("Icon").At({0, -4});
        Number(icon, Digits::Brown, 38).At({0, -66});
        goals.normaItems.push_back(icon);
        ShowWith(slot, icon);
    }
    goals.onShowGoal.Bind([](hx::Image& image, const NormaVanish& goal) {
        Object& icon = image.object();
        // The backing is found by name through the icon's parent, so the two have to stay siblings
        // in the slot.
        DressGoal(&goal, Node(*icon.parent()).Find("Backing").Get<hx::Image>(), icon);
        // The count hangs on the icon, and must not shrink with it.
        icon.size = goalSize * std::exchange(icon.scale, {1, 1});
    });
    return well;
}

}  // namespace hx::ui
