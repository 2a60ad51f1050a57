#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "board/piece.h"
#include "engine/draw/sprite_renderer.h"

namespace hx {

class Animator;
class BlockCtrl;
class Skill;
struct UnitData;
using UnitDataPtr = std::shared_ptr<UnitData>;

// A character that stands on a block. Hits on the block charge it; once it is charged, each hit sets it off and costs
// it a heart, and with the last heart it leaves the field.
class UnitCtrl : public Piece, public ICursorEvent, public IAttachmentProperty {
public:
    // A set of the bits Move, Drag, Ignition, Detonate (for one frame) and Detonation (the half second after it).
    enum class LifePhase {
        Idle,
        Move,
        Drag,
        MoveDrag_Error,
        Ignition,
        MoveIgnition,
        DragIgnition_Warning,
        MoveDragIgnition_Error,
        Detonate,
        MoveDetonate_Error,
        DragDetonate_Error,
        MoveDragDetonate_Error,
        IgnitionDetonate_Error,
        MoveIgnitionDetonate_Error,
        DragIgnitionDetonate_Error,
        MoveDragIgnitionDetonate_Error,
        Detonation,
        MoveDetonation_Error,
        DragDetonation_Error,
        MoveDragDetonation_Error,
        IgnitionDetonation_Error,
    };

    // Authored, by Block::Color.
    std::vector<Rgba> gaugeColors;
    std::vector<Rgba> effectColors;

    UnitDataPtr unitData;
    LifePhase phase = LifePhase::Idle;
    int heart = 0;
    // It is a member of a shape that was cast, and so sets off no effect of its own.
    bool isShapeEffectOrigin = false;
    // False for the previews of a summon.
    bool isFieldUnit = false;
    Ref<BlockCtrl> baseBlock;
    Ref<Skill> skill;

    void Create(UnitDataPtr data, bool isHide, bool isSkillAvailable);
    void InitFieldUnit(int x, int y, Block::InterType inter);
    void SetBaseBlock(Ref<BlockCtrl> block);
    void InitSkill(bool available);

    // The colour of its record when it was first asked for, unless another was set.
    Block::Color color() const;
    void color(Block::Color value) { shownColor = value; }
    Block::SMLType sml() const;

    // The charge that ignites it.
    int cost() const;
    int GetChargedPower() const { return charge; }
    int GetNeedPower() const { return cost() - charge; }
    void Charge(int mana);
    void DebugUpdateUnitCost();

    bool IsIgnition() const { return Has(LifePhase::Ignition); }
    bool IsDetonate() const { return phase == LifePhase::Detonate || phase == LifePhase::Detonation; }
    // Whether it is detonating afterwards. A deadly request needs no charge and takes all hearts; a misfire casts no
    // effect.
    bool TransitDetonate(bool deadly, bool misfire);
    void TransitReturnIgnition();
    void PermitVanish() { isNoPermitVanish = false; }

    void InitHeart();
    void ChangeHeart(int count);

    bool isOpenEyes() const { return areEyesOpen; }
    void OpenEyes() { SetEyes(true); }
    void CloseEyes() { SetEyes(false); }
    void ChangeImage();
    // The picture's width, in units of unitSize.
    void ChangeSize(float s);
    static float unitSize();
    void ChageScale(float scale);
    void SetPos(float x, float y) { object().position = {x, y}; }
    int SetSortingOrder(int baseOrder);
    int GetSortingLayerID() const { return picture->sorting.layer; }
    int GetSortingOrder() const { return picture->sorting.order; }
    Rgba GetEffectColor(Block::Color c) const;
    Rgba GetGaugeColor(Block::Color c) const;
    // From now on it swells and wakes with this node of a match animation.
    void AdaptMatchInfo(Ref<Object> matchAnimeTrans);

    void DragStart();
    void DragFinish(bool isCancel);

    bool obstacle() const final { return false; }
    bool levitate() const final;
    bool bind() const final { return true; }
    bool unify() const final { return true; }
    bool puyo() const final { return false; }
    bool dieterm() const final { return false; }
    bool emitter() const final { return false; }
    bool terminator() const final { return false; }
    bool portal() const final { return false; }
    bool exit() const final { return false; }
    bool increase() const final { return false; }
    bool antiIncrease() const final { return true; }
    bool darken() const final { return false; }
    bool cover() const final { return false; }
    bool noSlip() const final { return true; }
    bool countEach() const final { return true; }

private:
    // A drawable of the unit, its authored layer, and how far its authored order lies from the picture's.
    struct Layer {
        Ref<Drawable> drawable;
        int layer;
        int offset;
    };

    void OnCreate() override;
    void OnFrame() override;

    Body body() override { return {object(), rootScale}; }
    std::string NameAtCell() const override;
    bool IsMoving() const override { return Has(LifePhase::Move); }
    void UpdateSorting() override { SetSortingOrder(orgSortingOrder); }
    void OnDepart(Block::IVector2 cell, Block::InterType type, bool fake) override;
    void OnArrive(Block::InterType type) override;
    void OnSettle(bool fake) override;

    bool Has(LifePhase bit) const { return (int(phase) & int(bit)) != 0; }
    void SetBit(LifePhase bit, bool on) { phase = LifePhase(on ? int(phase) | int(bit) : int(phase) & ~int(bit)); }
    void WatchPhase();
    void Detonate();
    void StepDetonation();
    void FindLayers();
    void SetEyes(bool open);
    void FollowFinger();
    void FollowMatchAnime();

    Ref<SpriteRenderer> picture;
    std::array<Ref<SpriteRenderer>, 3> heartIcons;
    std::vector<Layer> layers;
    Ref<Animator> animator;
    std::vector<Ref<Object>> matchNodes;
    int orgSortingLayerID = 0;
    int orgSortingOrder = 0;
    float rootScale = 1;
    bool areEyesOpen = false;
    Vec2 dragStartPos{};

    mutable std::optional<Block::Color> shownColor;
    int unitCost = 0;
    int charge = 0;
    float detonateTimer = 0;
    bool isNoPermitVanish = false;
    LifePhase prePhase = LifePhase::Idle;
    std::vector<LifePhase> phaseLog;
};

}  // namespace hx
