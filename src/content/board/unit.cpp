/*
 * Assembles a unit from its body, marks and hearts, and animates its life from popping in to
 * leaving the board. UnitCtrl holds the state; UnitLooks reads it at the end of each frame,
 * adjusts the trimmings and starts "Primed" when a detonation begins. From there the animator
 * decides alone: it trembles while AwaitsEffect holds, then takes "Recoil" if the unit still has a
 * block, or "Leave" if it has none.
 */
#include <algorithm>

#include "board/block_ctrl.h"
#include "content/anim.h"
#include "content/board/pieces.h"
#include "content/board/strike_light.h"
#include "content/fx.h"
#include "content/ui/style.h"
#include "engine/ui/image.h"
#include "framework/collections.h"
#include "framework/common_effects.h"
#include "stage/stage_manager.h"

namespace hx {
namespace {

// Shared by the hearts, their plate and the heart thrown off, so that they stay at one height.
constexpr float heartsY = -0.43f;
constexpr float heartPitch = 0.2f;

// A unit takes two orders next to each other: its body, and the marks over it. Its cell moves both, so that a unit in
// front covers the body of the one behind; parts with the same order are drawn in the order of their objects. The
// hearts are marks on a layer of their own over all units, since the player must read them wherever the unit stands.
// Glows are light, and stay under every unit.
constexpr Sorting glowSorting{SortingLayer::Unit, 0};
constexpr Sorting bodySorting{SortingLayer::Unit, 200};
constexpr Sorting markSorting{SortingLayer::Unit, 201};
constexpr Sorting heartSorting{SortingLayer::UnitMarks, 201};

// Keeps a unit's trimmings in step with it, and tells its animator how a detonation ends.
class UnitLooks : public Component {
public:
    Ref<UnitCtrl> unit;
    Ref<Animator> animator;
    Ref<SpriteRenderer> backing, glow;
    Ref<Object> sleep, plate;
    std::vector<Ref<Object>> hearts;

private:
    void OnStart() override {
        ArrangeHearts();
        // Run at once, so that the unit has its colours and the right trimmings before its first
        // frame ends.
        OnFrameEnd();
    }

    void OnFrameEnd() override {
        // An empty shownColor differs from any colour, so the first call sets the pictures even if
        // the unit's colour never changes.
        if (shownColor != unit->color()) ShowColor(unit->color());
        glow->object().SetActive(unit->IsIgnition() || unit->IsDetonate());
        // Closed eyes alone are not enough: a detonating unit does not show the sleep mark.
        sleep->SetActive(!unit->isOpenEyes() && !unit->IsDetonate());

        const bool detonates = unit->phase == UnitCtrl::LifePhase::Detonation;
        // The exchange is reached only while the unit detonates and yields the previous value, so
        // "Primed" starts once per detonation and is not restarted each frame. The line below arms
        // it again when the phase is over.
        if (detonates && !std::exchange(wasDetonating, true)) animator->Play("Primed");
        wasDetonating = detonates;
    }

    void ShowColor(Block::Color color) {
        shownColor = color;
        backing->sprite = "unit_backing_" + (color == Block::Color::Colorless ? "colorless" : NameOf(ui::Hue(color)));
        glow->color = unit->GetEffectColor(color);
    }

    void ArrangeHearts() const {
        const auto count =
            float(std::ranges::count_if(hearts, [](const auto& heart) { return heart->IsActiveSelf(); }));
        // Centres the row on the active hearts, which must come first in the list. With two
        // active, they stand at 0.2 * (0 - 0.5) = -0.1 and at 0.1. This runs only at the start, so
        // hearts switched off later leave the others in place.
        for (size_t i = 0; i < hearts.size(); ++i) hearts[i]->position.x = heartPitch * (float(i) - (count - 1) / 2);
        // The plate is measured in pixels and the hearts in units, hence the conversion; 16 pixels
        // are left over as a margin.
        plate->size.x = 16 + count * heartPitch * pixelsPerUnit;
        plate->SetActive(count > 0);
    }

    std::optional<Block::Color> shownColor;
    bool wasDetonating = false;
};

// A unit that was set off trembles until the effects it belongs to have had their turn.
bool AwaitsEffect(const UnitCtrl& unit) {
    // Either source is enough to keep the unit waiting: a light that has not struck yet, or a cast
    // effect that counts this cell among its members.
    return StrikeLight::IsGatheringAt(unit.addr()) ||
           std::ranges::any_of(StageManager::Instance()->CastedShapeEffects,
                               [&](const Shape::Info& effect) { return Contains(effect.memberSet, unit.addr()); });
}

void Pop(const UnitCtrl& unit, int sparks) {
    const Vec2 place = unit.object().WorldPosition();
    const Rgba light = unit.GetEffectColor(unit.color());
    fx::Flash(place, "fx_glow", light.WithAlpha(0.6f), 1.2f, 2.2f, 0.3f);
    fx::Burst(place, fx::Sparks(sparks, light, 620));
}

void ThrowHeart(const UnitCtrl& unit) {
    fx::Burst(unit.object().WorldPosition() + Vec2{0, heartsY},
              {.pictures = {"heart_on"},
               .burst = 1,
               .life = {0.7f},
               .size = {46},
               .speed = {330},
               .direction = {65, 115},
               .drag = 0.9f,
               .sizeOverLife = {{0, 0.5f}, {0.3f, 1, Ease::OutBack}}});
}

void Animate(Animator& animator, Node body, Ref<UnitCtrl> unit) {
    // While the unit waits, neither condition holds and "Primed" goes on looping. Afterwards
    // exactly one holds, depending on the block.
    const auto stays = [unit](const Animator&) { return unit->baseBlock && !AwaitsEffect(*unit); };
    const auto leaves = [unit](const Animator&) { return !unit->baseBlock && !AwaitsEffect(*unit); };
    // Gives each state an upright body at full size as its base. Without it, a tilt left over from
    // "Primed" could carry on into "Recoil", which moves only the scale.
    const auto state = [&](const char* name, float seconds) -> AnimState& {
        return animator.State(name, seconds).Set(body, Prop::Scale, 1).Set(body, Prop::Rotation, 0);
    };

    anim::PopIn(state("Appear", 0.3f), body).Then("Rest");
    state("Rest", 0).On("TrgAbsorb", "Absorb");
    state("Absorb", 0.3f)
        .Key(body, Prop::ScaleX, {{0, 1}, {0.08f, 1.24f, Ease::OutQuad}, {0.18f, 0.95f}, {0.3f, 1}})
        .Key(body, Prop::ScaleY, {{0, 1}, {0.1f, 1.12f, Ease::OutQuad}, {0.2f, 1.06f}, {0.3f, 1}})
        .Then("Rest");
    state("Primed", 0.12f)
        .Loop()
        .Key(body, Prop::Rotation, {{0, 0}, {0.03f, 7}, {0.09f, -7}, {0.12f, 0}})
        .When(stays, "Recoil")
        .When(leaves, "Leave");
    // Resetting the trigger on the way out drops an absorption asked for during the recoil, which
    // "Rest" would otherwise play late. A unit that loses its block meanwhile goes straight to
    // "Leave".
    state("Recoil", 0.4f)
        .Key(body, Prop::Scale, {{0, 1}, {0.1f, 1.2f}, {0.2f, 0.85f}, {0.4f, 1, Ease::OutBack}})
        .Call(0.1f, [unit] { Pop(*unit, 6); })
        .Call(0.1f, [unit] { ThrowHeart(*unit); })
        .OnExit([&animator] { animator.ResetTrigger("TrgAbsorb"); })
        .When(leaves, "Leave")
        .Then("Rest");
    // The last state: nothing follows it, and the body remains at scale 0.
    state("Leave", 0.26f)
        .Key(body, Prop::Scale, {{0, 1}, {0.06f, 1.15f, Ease::OutQuad}, {0.26f, 0, Ease::InCubic}})
        .FromTo(body, Prop::Rotation, 0, -50, Ease::InCubic)
        .Call(0.1f, [unit] { Pop(*unit, 12); });
}

}  // namespace

void BuildUnit(Node root) {
    auto& unit = root.Tagged("Unit").Add<UnitCtrl>();
    unit.commonEffects = &CommonEffects::Authored();
    // Filled in the order of the enum, so that entry n belongs to Block::Color(n).
    for (int color = 0; color < int(Block::Color::COUNTNUM); ++color) {
        unit.gaugeColors.push_back(fx::ColorOf(Block::Color(color)));
        unit.effectColors.push_back(fx::LightOf(Block::Color(color)));
    }

    auto& looks = root.Add<UnitLooks>();
    // The states move this child and not the root, so the world position that Pop and ThrowHeart
    // use is unaffected by them.
    const Node body = root.Child("Body");
    looks.unit = unit;
    looks.glow = anim::Spin(fx::Light(body, "Glow", "unit_glow", glowSorting).Alpha(0.85f));
    // Must be created before "Picture": both have the same sorting, and the later object is drawn
    // on top.
    looks.backing = fx::Sprite(body, "Backing", {}, bodySorting).Scale(1.06f);
    anim::Sway(fx::Sprite(body, "Picture", {}, bodySorting), 2.5f);
    looks.sleep = anim::Bob(fx::Sprite(body, "Sleep", "unit_sleep", markSorting).At({-0.42f, 0.44f}), 0.035f);

    // Comes before the hearts for the same reason. The scale makes its size count in pixels, as
    // ArrangeHearts expects.
    const Node plate = body.Child("Plate").At({0, heartsY}).Size({76, 26}).Scale(1 / pixelsPerUnit);
    plate.Add<Image>("heart_plate").sorting = heartSorting;
    looks.plate = plate;
    for (const char* name : {"Heart1", "Heart2", "Heart3"}) {
        looks.hearts.push_back(fx::Sprite(body, name, {}, heartSorting).At({0, heartsY}));
    }

    looks.animator = root.Add<Animator>();
    Animate(*looks.animator, body, unit);
}

}  // namespace hx
