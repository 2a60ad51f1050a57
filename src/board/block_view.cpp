/*
 * Draws a block: its tile and emblem, the overlay and line that go with its life phase, the skill
 * preview and the tilt. ChangeImage picks the pictures and ChangeSize fits them, with blockScale
 * kept between calls so that a new picture comes out at the size last asked for.
 * UpdateSubCompoView compares the phase with the one it saw last and redraws the overlay on a
 * change, while the traced phases are redrawn at each call. The unit data must be set before
 * ChangeImage gets an empty name, since the emblem is read from it.
 */
#include <array>

#include "board/block_ctrl.h"
#include "data/game_env.h"
#include "data/unit_data.h"
#include "framework/image_manager.h"

namespace hx {
namespace {

constexpr float tiltDegrees = 30;
constexpr float tiltSeconds = 0.12f;

// Emblems come from another atlas than tiles. A band of their own lets each kind be drawn in one batch.
constexpr int emblemBand = 100;

// By Block::Color.
constexpr std::array<Rgba, size_t(Block::Color::COUNTNUM)> deadColors{{
    {1, 0, 0, 1},
    {0, 1, 0, 1},
    {0, 0, 1, 1},
    {1, 0.9216f, 0.0157f, 1},
    {1, 0, 1, 1},
    {1, 0.647f, 0, 1},
    {1, 1, 1, 1},
}};

// The sprite must have a width, as it is the divisor. At 100 pixels per unit, a sprite 200 pixels
// wide needs a scale of 0.5 to be 1 unit wide.
float ScaleForWidth(const SpriteRenderer& renderer, float widthWld) {
    return widthWld * pixelsPerUnit / renderer.sprite.size().x;
}

// The entry for a mech's remaining hit points, as a factor.
float Reduction(const MechCtrl& mech, const std::vector<int>& percents) {
    const float left = mech.hp() - mech.damage;
    // Tested as a float, so that the cast below stays within the list. With {50, 80}, 1 point left
    // gives 0.5, 2 give 0.8, and 3 or more give 1, as do infinite hit points.
    const bool isListed = left >= 1 && left < float(percents.size() + 1);
    return isListed ? float(percents[size_t(left) - 1]) / 100 : 1;
}

}  // namespace

void BlockCtrl::Change(UnitDataPtr data) {
    if (!data) return;
    unitData = std::move(data);
    ChangeColor(unitData->color);
    ChangeImage("");
}

void BlockCtrl::ChangeColor(Block::Color newColor, bool isOnValidate) {
    color = newColor;
    object().name = isOnValidate ? "Block" : Block::GetCamelColorName(color);
}

void BlockCtrl::ChangeImage(std::string_view imageName) {
    if (imageName.empty()) {
        // A colourless block without a picture of its own has no tile, and its base is switched
        // off below.
        const bool isBlank = color == Block::Color::Colorless && unitData->blockPicture.empty();
        baseRender->sprite = isBlank ? Picture{} : tiles[size_t(color)];
        emblemRender->sprite = ImageManager::GetBlockImage(unitData->blockPicture);
    } else {
        baseRender->sprite = ImageManager::GetBlockImage(imageName);
        emblemRender->sprite = {};
    }
    baseRender->object().SetActive(bool(baseRender->sprite));
    // The new sprite may have another pixel width, so the scale has to be worked out again.
    ChangeSize(blockSize() * blockScale);
}

float BlockCtrl::blockSize() {
    const auto env = GameEnv::Instance();
    return env ? float(env->numBlockSize) / pixelsPerUnit : Block::size;
}

// The emblem, the overlay and the skill preview hang on the base and take their size from it.
void BlockCtrl::ChangeSize(float widthWld) {
    if (!baseRender->sprite) return;
    pictureScale = ScaleForWidth(*baseRender, widthWld);
    baseRender->object().scale = Vec2(pictureScale);
    // Drops a scale set by ChangeSizeJoint, which was worked out against the old pictureScale.
    jointRender->object().scale = Vec2(1);
}

// The overlay's scale multiplies that of the base, so pictureScale is divided out. An overlay that
// needs 0.8 in the world on a base of 0.5 gets 1.6.
void BlockCtrl::ChangeSizeJoint(float widthWld) {
    if (jointRender->sprite) jointRender->object().scale = Vec2(ScaleForWidth(*jointRender, widthWld) / pictureScale);
}

void BlockCtrl::ChangeScale(float scale) {
    // Starts afresh from the argument, so repeated calls do not pile up. Two mechs at 80 and 50
    // percent leave 0.4 of it.
    blockScale = scale;
    float unitScale = scale;
    for (const auto& mech : attachMechs) {
        if (!mech) continue;
        blockScale *= Reduction(*mech, mech->reduces());
        unitScale *= Reduction(*mech, mech->unitReduces());
    }
    ChangeSize(blockSize() * blockScale);
    if (unit) unit->ChageScale(unitScale);
}

void BlockCtrl::ChangeBaseView(bool isForceInvisible) {
    const bool isHidden = isForceInvisible || IsAttachMechBehind() || IsAttachUnit();
    const Rgba shade = IsAttachMechDarken() ? bindMask : white;
    // Hides by colour and leaves the base object active, so the overlay that hangs on it can still
    // show.
    baseRender->color = emblemRender->color = isHidden ? transparent : shade;
}

void BlockCtrl::ChangeMechView() {
    // The answer itself is passed on, so the same call hides the mech and brings it back.
    if (IsAttachMechHideUnify()) FirstMech(MapLayer::Back)->forceHide(IsAttachMechUnify());
}

void BlockCtrl::SetDeadColor(Block::Color damageColor) {
    if (size_t(damageColor) < deadColors.size()) deadColor = deadColors[size_t(damageColor)];
}

void BlockCtrl::UpdateSorting() {
    // OrderAtCell keeps the hundred, so repeated calls are stable. From order 0, cell (2, 3) gives
    // 69, and the emblem 169.
    baseRender->sorting.order = OrderAtCell(baseRender->sorting.order);
    emblemRender->sorting.order = baseRender->sorting.order + emblemBand;
}

void BlockCtrl::UpdateSkillPreview() {
    if (std::exchange(isPreviewShown, isSkillPreview) == isSkillPreview) return;
    skillPreviewRender->object().SetActive(isSkillPreview);
}

void BlockCtrl::SetTilted(bool tilted) {
    isTilted = tilted;
    Object& base = baseRender->object();
    // The old tween has to stop first, or two would drive the same rotation.
    tilt.Kill();
    tilt = TweenTo(base, base.rotation, tilted ? tiltDegrees : 0, tiltSeconds).WithEase(Ease::OutBack);
}

void BlockCtrl::UpdateSubCompoView(Block::Dir6 dir) {
    // Stored for the traced phases too, so that leaving one counts as a change and hides its line.
    const bool isPhaseEdge = std::exchange(prePhase, _phase) != _phase;
    if (_phase == LifePhase::Traced || _phase == LifePhase::TraceMasked) return ShowTrace(dir);
    if (!isPhaseEdge) return;

    lineRender->object().SetActive(false);
    switch (_phase) {
        case LifePhase::Shined:
            ShowOverlay(shinedImage, shindColor, AddMaterial);
            // Has to follow ShowOverlay, which sets the scale back to 1.
            ChangeSizeJoint(blockSize());
            break;
        case LifePhase::Masked: ShowOverlay(MaskSprite, maskedColor, DefaultMaterial); break;
        case LifePhase::AlreadyDead:
        case LifePhase::FakeDead:
            ShowOverlay(alreadyDeadImage, deadColor, AddMaterial);
            if (!isNoPermitVanish) ReleaseDeathAnime();
            break;
        default: jointRender->object().SetActive(false);
    }
}

void BlockCtrl::ShowOverlay(Picture picture, Rgba tint, const Material& material) {
    jointRender->sprite = picture;
    jointRender->color = tint;
    jointRender->material = material;
    Object& overlay = jointRender->object();
    overlay.rotation = 0;
    overlay.scale = Vec2(1);
    overlay.SetActive(true);
}

void BlockCtrl::ShowTrace(Block::Dir6 dir) {
    const bool isMasked = _phase == LifePhase::TraceMasked;
    ShowOverlay(isMasked ? MaskSprite : JointSprite, maskedColor, DefaultMaterial);
    // The next block of the trace, when there is one, overrides the direction passed in.
    if (nextTraceBlock) dir = Block::CheckNeighborDir(addr(), nextTraceBlock->addr());

    Object& line = lineRender->object();
    line.SetActive(Block::IsValidDir(dir));
    if (!line.IsActiveSelf()) return;
    // Directions 0, 1 and 5 give 30, 90 and 330 degrees.
    line.rotation = 30 + 60 * float(dir);
    line.position = Direction(line.rotation) * Block::yStep / 2.0f;
    // The mask has the tile's own outline, and would stick out if it were turned.
    if (!isMasked) jointRender->object().rotation = line.rotation;
}

// The animation outlives the block, so it leaves it.
void BlockCtrl::ReleaseDeathAnime() {
    // An animation already switched on is left alone, so going from FakeDead to AlreadyDead does
    // not release it twice.
    if (!isPlayableCache || !ezAnime || ezAnime->IsActiveSelf()) return;
    ezAnime->SetParent(nullptr);
    ezAnime->SetActive(true);
    ezAnime->Destroy(deadAnimeDuration);
}

}  // namespace hx
