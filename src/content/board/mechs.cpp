/*
 * Turns a table of looks into templates for the mechs, which differ in shards, sound, size and
 * idle motion but share one set of animator states. BuildPicture makes the control and the sprite,
 * AnimateHits adds the appearing, resting and squashing, and BuildBreakable puts the breaking on
 * top. The toaster has its own builder, because a hit changes its picture and it has no break.
 * MechCtrl and the animator meet through trigger names, so a name listed in TrgBreakAnimes must be
 * one that the animator listens for.
 */
#include <array>

#include "board/mech_ctrl.h"
#include "content/anim.h"
#include "content/board/pieces.h"
#include "content/fx.h"
#include "content/ui/style.h"
#include "framework/common_effects.h"
#include "framework/ez_anime_ctrl.h"
#include "framework/sound.h"

namespace hx {
namespace {

// How the mechs of a group show and break.
struct MechLook {
    // Ends up in the template's name: "Ice" is registered as "Mech_Ice", so renaming a group
    // renames its template.
    const char* group;
    // The material of its shards; without one it goes up in sparks.
    const char* debris = nullptr;
    // When empty, Scatter stays silent on hits and on the break alike.
    std::optional<Sound> sound{};
    float scale = 1;
    // Its idle motion, and whatever else it needs.
    void (*dress)(Node root, Node picture) = nullptr;
};

void Float(Node /*root*/, Node picture) { anim::Bob(picture, 0.025f, 2); }

void DressGem(Node root, Node picture) {
    Float(root, picture);
    // Hangs from the root, so the glint does not bob along with the picture.
    fx::Emitter(root, "Glint", fx::Twinkle(1.5f, 60), {SortingLayer::Mid, 200});
}

void DressBomb(Node root, Node picture) {
    anim::Sway(picture, 6, 0.9f);
    fx::Emitter(root, "Fuse", fx::Twinkle(7, 14, ui::gold), {SortingLayer::Front, 200}).At({0.12f, 0.3f});
}

constexpr std::array looks{
    MechLook{"Bubble", "bubble", Sound::バブルが壊れる音},
    MechLook{"BlueGem", nullptr, {}, 0.92f, DressGem},
    MechLook{"PinkGem", nullptr, {}, 0.92f, DressGem},
    MechLook{"Wood", "wood", Sound::板が壊れる音},
    MechLook{"Brick", "brick", Sound::レンガ壁破壊},
    MechLook{"Ice", "ice", Sound::チェーンが壊れる音},
    MechLook{"Glass", "glass", Sound::チェーンが壊れる音},
    MechLook{"Wolf", "fur", Sound::オオカミ_退散},
    MechLook{"Chain", "chain", Sound::チェーンが壊れる音},
    MechLook{"Thorn", "thorn", Sound::板が壊れる音},
    MechLook{"Coin", nullptr, Sound::コイン獲得, 0.7f},
    MechLook{"TinkBomb", nullptr, Sound::花火_破裂時, 0.85f, DressBomb},
    MechLook{"BatBomb", nullptr, Sound::花火_破裂時, 0.85f, DressBomb},
    MechLook{"BatUnit", "fur", {}, 0.85f, Float},
};

Node BuildPicture(Node root) {
    root.Tagged("Mech").Add<MechCtrl>().commonEffects = &CommonEffects::Authored();
    const Node picture = fx::Sprite(root, "EzAnime", {}, {SortingLayer::Land, 0});
    picture.Add<EzAnimeCtrl>();
    return picture;
}

// Gives the states "Appear" and "Rest", and the state "Hit" to add to.
AnimState& AnimateHits(Animator& animator, Node picture) {
    // The keys are multiples of the scale found here, so the picture must have its final scale
    // before this runs. A Coin at 0.7 is stretched to 0.7 * 1.18 = 0.826 across and squashed to
    // 0.7 * 0.82 = 0.574 in height.
    const float rest = picture->scale.x;
    anim::PopIn(animator.State("Appear", 0.3f), picture).Then("Rest");
    animator.State("Rest");
    return animator.OnAny("TrgHit", "Hit")
        .State("Hit", 0.32f)
        .Key(picture, Prop::ScaleX, {{0, rest}, {0.06f, rest * 1.18f}, {0.16f, rest * 0.93f}, {0.32f, rest}})
        .Key(picture, Prop::ScaleY, {{0, rest}, {0.06f, rest * 0.82f}, {0.16f, rest * 1.1f}, {0.32f, rest}})
        .Then("Rest");
}

void Scatter(const MechLook& look, const Object& mech, int pieces) {
    if (look.sound) PlayOneShot(*look.sound);
    fx::Burst(mech.WorldPosition(), look.debris ? fx::Debris(look.debris, pieces) : fx::Sparks(pieces, ui::gold));
}

void BuildBreakable(Node root, const MechLook& look) {
    const Node picture = BuildPicture(root).Scale(look.scale);
    root.Get<MechCtrl>().TrgBreakAnimes = {"TrgBreak", "TrgHit", "TrgHit"};
    if (look.dress) look.dress(root, picture);

    auto& animator = root.Add<Animator>();
    AnimateHits(animator, picture).OnEnter([&look, root] { Scatter(look, *root, 5); });
    // No state follows this one, so the picture stays faded out once it has played.
    animator.OnAny("TrgBreak", "Break")
        .State("Break", 0.16f)
        .FromTo(picture, Prop::Scale, look.scale, look.scale * 1.3f, Ease::OutQuad)
        .FromTo(picture, Prop::Alpha, 1, 0, Ease::InQuad)
        .OnEnter([&look, root] {
            fx::Flash(root->WorldPosition(), "fx_ring", white.WithAlpha(0.7f), 0.5f, 1.2f, 0.25f);
            Scatter(look, *root, 11);
        });
}

// It never breaks: every hit pops a slice, and after the last one it is loaded again.
void BuildToaster(Node root) {
    constexpr int slices = 3;
    const Node picture = BuildPicture(root);
    root.Get<MechCtrl>().TrgBreakAnimes = {"TrgHit"};
    AnimateHits(root.Add<Animator>(), picture).OnEnter([root, picture] {
        // Damage 0 gives 3, damage 1 gives 2, damage 2 gives 1, and damage 3 starts over at 3. The
        // remainder keeps the result within 1 to 3, and a sprite must exist for each of these.
        const int left = slices - int(root.Get<MechCtrl>().damage) % slices;
        picture.Get<EzAnimeCtrl>().SetSprite(Format("mech_toaster_{0}", left));
        PlayOneShot(Sound::スロット_ドラムストップ);
        fx::Burst(root->WorldPosition(), fx::Debris("toast", 4));
        // At speed 720 against a gravity of 1800 the slice turns after 0.4 of its 0.65 seconds, so
        // it is already falling when it vanishes.
        fx::Burst(root->WorldPosition() + Vec2{0, 0.25f}, {.pictures = {"mech_toast"},
                                                           .burst = 1,
                                                           .life = {0.65f},
                                                           .size = {56},
                                                           .speed = {720},
                                                           .direction = {80, 100},
                                                           .spin = {-300, 300},
                                                           .gravity = {0, -1800}});
    });
}

}  // namespace

// The animator gets no states here, and TrgBreakAnimes is left as MechCtrl has it.
void BuildPlainMech(Node root) {
    BuildPicture(root);
    root.Add<Animator>();
}

std::vector<Template> MechTemplates() {
    std::vector<Template> templates{{"Mech_Toaster", BuildToaster}};
    for (const MechLook& look : looks) {
        // The builder keeps a reference to its entry and runs later, which works because the table
        // lives at namespace scope. A table local to this function would leave it dangling.
        templates.push_back({std::string("Mech_") + look.group, [&look](Node root) { BuildBreakable(root, look); }});
    }
    return templates;
}

}  // namespace hx
