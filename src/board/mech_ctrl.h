/*
 * Joins three things in one component: the moves of a Piece, the flags that a block asks of what
 * stands on it, and the state of a single mech. What is common to a kind of mech stays in the
 * shared definition behind mechData, and the accessors read it from there at each call. What
 * differs from mech to mech, such as damage, phase and base block, is held here. Create supplies
 * the definition and has to come before the accessors are used.
 */
#pragma once

#include <string>
#include <vector>

#include "board/piece.h"
#include "data/mech_data.h"
#include "framework/sorting_layer.h"

namespace hx {

class Animator;
class BlockCtrl;
class EzAnimeCtrl;

// A mech on the field: it counts its damage, shows the picture of its remaining hit points, and breaks.
class MechCtrl : public Piece, public IAttachmentProperty {
public:
    // Killed is an end state for the moves: the hooks for departing, arriving and settling leave
    // it alone.
    enum class LifePhase { Idle, Move, Killed };

    // Authored. Entry n of the triggers is fired by a hit that leaves n points.
    std::vector<std::string> TrgBreakAnimes;
    // Seconds from the killing hit to Vanish, during which the object still stands on the field.
    float destroyDelay = 0.35f;
    // The hundreds are kept and the rest follows the cell: 250 at cell (1, 2) becomes 278.
    int sortingOrder = 0;
    // ChangeComponent replaces it by one of the four below, unless the view layer matches none of
    // them.
    int sortingLayerID = SortingLayer::Land;
    int BackSortingLayerID = SortingLayer::Back;
    int MidSortingLayerID = SortingLayer::Mid;
    int FrontSortingLayerID = SortingLayer::Front;
    int SurfaceSortingLayerID = SortingLayer::Surface;

    // Not owned, so the definition must outlive the mech. Null until Create is given one.
    const MechData* mechData = nullptr;
    LifePhase phase = LifePhase::Idle;
    // A float because it can be infinite, which marks an endless mech as broken. It may also run
    // past the hit points.
    float damage = 0;
    // A skill sets this bomb off itself, so a hit casts no effect.
    bool explodeOnce = false;
    bool isFieldMech = false;
    // Null when the mech stands on no block.
    Ref<BlockCtrl> baseBlock;

    // With `uniTemplate` it was made from the template for all groups, and takes its triggers from the definition.
    void Create(const MechData* data, bool uniTemplate);
    void InitFieldMech(int x, int y, Block::InterType inter);
    // With `together` the mech also takes over the block's place and queued moves; without it the
    // block is just remembered.
    void SetBaseBlock(Ref<BlockCtrl> block, bool together);

    // Whether it took damage.
    bool Damage(int dmg, bool deadly, bool damageTypePuyo);
    // Already true while the object waits out destroyDelay.
    bool IsKilled() const { return phase == LifePhase::Killed; }
    // Draws it for so many points of damage.
    void ChangeComponent(float dmg);
    // Switches the renderer alone, so the object of the picture stays active.
    void forceHide(bool hide);

    const MechType& type() const { return mechData->type; }
    const MechGroup& group() const { return mechData->group; }
    // Infinite for a mech that ordinary hits do not break.
    float hp() const { return mechData->hp; }
    MapLayer layer() const { return mechData->layer; }
    MapViewLayer viewLayer() const { return mechData->viewLayer; }
    Block::InterType appear() const { return mechData->appear; }
    bool editOnly() const { return mechData->editOnly; }
    // Entry 0 is for 1 point left, so a fresh mech with 3 hit points shows entry 2.
    const std::vector<std::string>& pictures() const { return mechData->pictures; }
    const std::vector<std::string>& breakAnimes() const { return mechData->breakAnimes; }
    // Compared with the names of the particle children; empty switches them off.
    const std::string& particle() const { return mechData->particle; }
    // Percentages for the size of the block, with entry 0 for 1 point left. BlockCtrl::ChangeScale
    // multiplies those of its mechs.
    const std::vector<int>& reduces() const { return mechData->reduces; }
    const std::vector<int>& unitReduces() const { return mechData->unitReduces; }

    bool obstacle() const final { return mechData->obstacle; }
    bool levitate() const final { return mechData->levitate; }
    bool bind() const final { return mechData->bind; }
    // With infinite hit points and no countEach, this flag is what lets a deadly hit break the
    // mech.
    bool unify() const final { return mechData->unify; }
    bool puyo() const final { return mechData->puyo; }
    bool dieterm() const final { return mechData->dieterm; }
    bool emitter() const final { return mechData->emitter; }
    bool terminator() const final { return mechData->terminator; }
    bool portal() const final { return mechData->portal; }
    bool exit() const final { return mechData->exit; }
    bool increase() const final { return mechData->increase; }
    bool antiIncrease() const final { return mechData->antiIncrease; }
    bool darken() const final { return mechData->darken; }
    bool cover() const final { return mechData->cover; }
    bool noSlip() const final { return mechData->noSlip; }
    // Each point of damage up to the hit points then counts as a broken mech, and Kill adds none.
    bool countEach() const final { return mechData->countEach; }
    // From here on the flags are not in IAttachmentProperty, so asking for them takes a MechCtrl.
    bool hole() const { return mechData->hole; }
    bool ceilTerminator() const { return mechData->ceilTerminator; }
    bool yubaku() const { return mechData->yubaku; }
    bool onlySkillActivation() const { return mechData->onlySkillActivation; }
    bool bombMech() const { return mechData->bombMech; }

    bool restrain() const { return mechData->restrain(); }
    bool together() const { return mechData->together(); }
    bool levitateWith() const { return mechData->levitateWith(); }
    bool notMana() const { return mechData->notMana(); }
    bool notTap() const { return mechData->notTap(); }
    bool behind() const { return mechData->behind(); }
    bool notUnitMatch() const { return mechData->notUnitMatch(); }
    bool cantIncrease() const { return mechData->cantIncrease(); }
    bool notCauseDamagePuyo() const { return mechData->notCauseDamagePuyo(); }
    bool unplayable() const { return mechData->unplayable(); }
    bool hideUnify() const { return mechData->hideUnify(); }

private:
    void OnCreate() override;
    void OnFrame() override;

    Body body() override;
    std::string NameAtCell() const override;
    // False once killed, so a flush does not settle a killed mech that has no fall queued.
    bool IsMoving() const override { return phase == LifePhase::Move; }
    void UpdateSorting() override;
    void OnDepart(Block::IVector2 cell, Block::InterType type, bool fake) override;
    void OnArrive(Block::InterType type) override;
    void OnSettle(bool fake) override;

    bool TakeDamage(int dmg, bool deadly);
    void Kill();
    void CountAsBroken();
    // Steps start at 1; step 0 stands for no picture.
    void ShowPicture(int step);
    int SortingLayerOfView() const;

    // OnCreate fills these three, and the drawing methods rely on them.
    Ref<Animator> animator;
    Ref<EzAnimeCtrl> flipBook;
    std::vector<Ref<Object>> particles;
    // Means something only after Kill has set it to destroyDelay.
    float killTimer = 0;
};

}  // namespace hx
