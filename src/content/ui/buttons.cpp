/*
 * Builds every kind of button on one base: AsButton gives a node its "Face" and the click sound,
 * BareButton makes the node for it first, and the others put their looks on that face. Capsules
 * and rimmed buttons also bind onShowUsable, through which they repaint themselves in grey and
 * back.
 */
#include "content/ui/ui.h"
#include "framework/audio_manager.h"
#include "framework/button_dependencies.h"

namespace hx::ui {
namespace {

constexpr float fingertip = 72;
constexpr float tallestSmallCapsule = 70;

// Yellow and orange share the gold picture. The height picks the set: a green capsule 84 high uses
// "button_green", one of 70 or less "button_small_green".
std::string CapsulePicture(Hue hue, float height) {
    const std::string color = hue == Hue::Yellow || hue == Hue::Orange ? "gold" : NameOf(hue);
    return (height > tallestSmallCapsule ? "button_" : "button_small_") + color;
}

Node RimmedButton(Node parent, const std::string& shape, Picture icon, Hue hue, float width) {
    const Picture plate = shape + NameOf(hue);
    // Scales the plate to the width in proportion: one of 184 by 200 becomes 92 by 100 at a width
    // of 92. The plate's own width must not be 0.
    const Vec2 size = plate.size() * (width / plate.size().x);
    const Node button = BareButton(parent, icon.name(), size);
    const Node face = button.Find("Face");
    auto& image = face.Add<hx::Image>(plate);
    image.preserveAspect = true;
    const Node glyph = Icon(face, icon, size.y * 0.62f).Named("Icon").At({0, size.y * 0.03f});
    // The handler outlives this call, so it copies the shape's name and the plate. The image is
    // held by reference and must stay on the face as long as the button can call.
    button.Get<hx::Button>().onShowUsable.Bind([=, &image](bool isUsable) {
        image.sprite = isUsable ? plate : Picture(shape + NameOf(Hue::Grey));
        glyph->alpha = isUsable ? 1 : 0.6f;
    });
    return button;
}

}  // namespace

Node BareButton(Node parent, std::string name, Vec2 size) { return AsButton(parent.Child(std::move(name)).Size(size)); }

Node AsButton(Node node) {
    auto& button = node.Add<hx::Button>();
    button.face = node.Child("Face").Stretch();
    button.onClick.Bind(AudioManager::PlayClick);
    return node;
}

Node Button(Node parent, const std::string& textId, Hue hue, Vec2 size) {
    const Node button = BareButton(parent, NameAfter(textId, "Button"), size);
    const Node face = button.Find("Face");
    auto& image = face.Add<hx::Image>();
    // At the default height of 84 this leaves 25.2 free at either side of letters of size 36.
    const float margin = size.y * 0.3f;
    auto& label = Label(face, textId, Outlined(std::round(size.y * 0.43f)))
                      .Named("Label")
                      .Stretch({margin, margin, 2, 8})
                      .Get<hx::Label>();

    // Takes the height by value, because the handler below keeps a copy of this function after
    // `size` is gone.
    const auto paint = [&image, &label, height = size.y](Hue shown) {
        image.sprite = CapsulePicture(shown, height);
        label.style.outlineColor = label.style.shadowColor = ShadeOf(shown);
    };
    paint(hue);
    button.Get<hx::Button>().onShowUsable.Bind([=](bool isUsable) { paint(isUsable ? hue : Hue::Grey); });
    return button;
}

Node WithIcon(Node button, Picture icon) {
    const float height = button->size.y;
    Icon(button.Find("Face"), icon, height * 0.64f).Named("Icon").At(Anchor::left, {height * 0.6f, 3});
    // Replaces the margins that Button gave the label, so the button must be a capsule. At a
    // height of 92 the text now starts 92 from the left, clear of the picture.
    button.Find("Face/Label").Stretch({height, height * 0.35f, 2, 8});
    return button;
}

Node RoundButton(Node parent, Picture icon, Hue hue, float width) {
    return RimmedButton(parent, "button_round_", icon, hue, width);
}

Node SquareButton(Node parent, Picture icon, Hue hue, float width) {
    return RimmedButton(parent, "button_square_", icon, hue, width);
}

Node PictureButton(Node parent, Picture picture) {
    // The larger is taken for each side by itself: a picture of 40 by 90 gets a button of 72 by
    // 90, and is still drawn at its own size.
    const Node button = BareButton(parent, picture.name(), glm::max(picture.size(), fingertip));
    Image(button.Find("Face"), picture).Named("Icon");
    return button;
}

ButtonDependencies& Companion(Node button, std::optional<Node> shown) {
    auto& companion = button.Add<ButtonDependencies>();
    companion.activeSwObject = shown.value_or(button);
    companion.doubleClickGuard = false;
    return companion;
}

}  // namespace hx::ui
