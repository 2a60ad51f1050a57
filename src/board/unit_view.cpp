/*
 * Handles how a unit looks: its picture, size, hearts, sorting and its motion under a finger or a
 * match animation. FindLayers records how the parts lie relative to the picture, and
 * SetSortingOrder later moves them together by those offsets. The picture's own scale fits it to
 * the unit size, while the scale of the whole object is left to ChageScale and FollowMatchAnime.
 */
#include "board/unit_ctrl.h"
#include "data/game_env.h"
#include "data/unit_data.h"
#include "engine/scene/camera.h"
#include "framework/image_manager.h"
#include "framework/touch.h"

namespace hx {
namespace {

Rgba ColorFrom(const std::vector<Rgba>& colors, Block::Color color) {
    // A colour past the end of the list, as with an empty list, gives white instead of reading
    // outside it.
    return size_t(color) < colors.size() ? colors[size_t(color)] : white;
}

}  // namespace

void UnitCtrl::FindLayers() {
    orgSortingLayerID = picture->sorting.layer;
    orgSortingOrder = picture->sorting.order;
    for (const auto& drawable : object().GetAllBelow<Drawable>()) {
        layers.push_back({drawable, drawable->sorting.layer, drawable->sorting.order - orgSortingOrder});
    }
}

int UnitCtrl::SetSortingOrder(int baseOrder) {
    const int order = OrderAtCell(baseOrder);
    // At home each part keeps the layer it was made in. A picture lent to another layer takes the whole unit along, so
    // that its marks stay over it.
    const int lent = picture->sorting.layer;
    const bool isHome = lent == orgSortingLayerID;
    // With the picture made at order 10 and a mark at 12, an order of 500 puts them at 500 and
    // 502.
    for (const auto& [drawable, layer, offset] : layers) drawable->sorting = {isHome ? layer : lent, order + offset};
    return order;
}

void UnitCtrl::SetEyes(bool open) {
    if (std::exchange(areEyesOpen, open) != open) ChangeImage();
}

void UnitCtrl::ChangeImage() {
    const Picture head = ImageManager::GetUnitImage(areEyesOpen ? unitData->picture2 : unitData->picture);
    if (!head) return;
    picture->sprite = head;
    // Follows the change of sprite, since the scale is worked out from its width; pictures of
    // different widths thus come out equally wide.
    ChangeSize(1);
}

void UnitCtrl::ChangeSize(float s) {
    if (!picture->sprite) return;
    Object& head = picture->object();
    // A numUnitSSize of 120 and a picture 240 wide give a scale of 0.5 when s is 1.
    head.scale = Vec2(unitSize() * s * pixelsPerUnit / picture->sprite.size().x);
    if (const auto env = GameEnv::Instance()) head.position = {0, float(env->numUnitSPosY) / pixelsPerUnit};
}

float UnitCtrl::unitSize() {
    const auto env = GameEnv::Instance();
    return env ? float(env->numUnitSSize) / pixelsPerUnit : Block::unitSize;
}

void UnitCtrl::ChageScale(float scale) {
    // Remembered because FollowMatchAnime sets the object's scale anew and multiplies it by this.
    rootScale = scale;
    object().scale = Vec2(scale);
}

void UnitCtrl::ChangeHeart(int count) {
    const int slots = GameEnv::Instance()->isUnitHeart ? 1 + int(sml()) : 0;
    const auto images = ImageManager::Instance();
    for (int i = 0; i < std::ssize(heartIcons); ++i) {
        heartIcons[i]->object().SetActive(i < slots);
        heartIcons[i]->sprite = i < count ? images->heart_on : images->heart_off;
    }
}

Rgba UnitCtrl::GetEffectColor(Block::Color c) const { return ColorFrom(effectColors, c); }

Rgba UnitCtrl::GetGaugeColor(Block::Color c) const { return ColorFrom(gaugeColors, c); }

void UnitCtrl::AdaptMatchInfo(Ref<Object> matchAnimeTrans) { matchNodes.push_back(std::move(matchAnimeTrans)); }

void UnitCtrl::FollowMatchAnime() {
    if (matchNodes.empty() || (phase != LifePhase::Ignition && !IsDetonate())) return;

    // A pooled animation is only hidden when it is over, and will next play for other units.
    std::erase_if(matchNodes, [](const Ref<Object>& node) { return !node || !node->IsActive(); });
    const Object* largest = nullptr;
    for (const auto& node : matchNodes) {
        // Nodes at 0.9, 1.2 and 1.1 give the one at 1.2. With none above 1, the unit returns to
        // its own size and sorting and closes its eyes.
        if (node->scale.x > (largest ? largest->scale.x : 1)) largest = node.Get();
    }

    const Sorting sorting =
        largest ? largest->Get<SpriteRenderer>()->sorting : Sorting{orgSortingLayerID, orgSortingOrder};
    object().scale = (largest ? largest->scale : Vec2(1)) * rootScale;
    // The layer goes first, because SetSortingOrder reads it to tell whether the picture is lent.
    picture->sorting.layer = sorting.layer;
    SetSortingOrder(sorting.order);
    SetEyes(largest != nullptr);
}

void UnitCtrl::DragStart() {
    SetBit(LifePhase::Drag, true);
    dragStartPos = object().position;
}

void UnitCtrl::DragFinish(bool /*isCancel*/) {
    if (isFieldUnit) {
        object().position = dragStartPos;
    } else {
        CloseEyes();
    }
    SetBit(LifePhase::Drag, false);
}

void UnitCtrl::FollowFinger() {
    object().SetWorldPosition(Camera::Main()->ScreenToWorld(Qento::Touch::PointRaw().Direct));
}

}  // namespace hx
