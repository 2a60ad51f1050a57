#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "board/block_cluster.h"
#include "board/mech_ctrl.h"
#include "board/unit_ctrl.h"

namespace hx {

// What one hit on a block did.
struct DamageResult {
    // The block died.
    bool block = false;
    // Set when the hit reached a unit: whether that was detonating already.
    std::optional<bool> unit;
    // The mechs that took damage, in order.
    std::vector<const MechData*> mechs;

    bool isNotBlockDamage() const { return !block; }
};

// The coloured block on a cell. It carries at most one unit and any number of mechs, and every hit on the board goes
// through it.
class BlockCtrl : public Piece, public ICursorEvent {
public:
    enum class LifePhase { Move, Idle, AlreadyDead, FakeDead, Traced, TraceMasked, Masked, Shined };
    enum class AllowEnterAttachType { None, IgnUnit };

    // Authored: the tile of each Block::Color, and the looks of the overlay.
    std::span<const Picture> tiles;
    Picture shinedImage, alreadyDeadImage, JointSprite, MaskSprite;
    Material DefaultMaterial, AddMaterial;
    Rgba maskedColor = white;
    Rgba shindColor{0.24f, 0.24f, 0.24f, 1};
    Rgba bindMask = white;
    // Until a hit gives it another.
    Rgba deadColor = white;
    float deadAnimeDuration = 1;

    Block::Color color = Block::Color::Red;
    UnitDataPtr unitData;
    // Outside the playable field.
    bool isFringe = false;
    // Stands in for an empty cell or a hole.
    bool isVoid = false;
    bool isSkillPreview = false;
    // Its unit has detonated and left it.
    bool isNoVanishCount = false;

    // The stage's marks while a finger is down: the distances from the trace and from the finger, and whether the way
    // here passes only blocks that can be tapped.
    int dist = Block::distDefault;
    int distCursor = 0;
    bool distTappable = false;
    std::shared_ptr<BlockCluster> sameColorCluster;
    std::shared_ptr<BlockCluster> unitCluster;

    // In the order in which they were attached.
    std::vector<Ref<MechCtrl>> attachMechs;

    // Without a record the block is colourless. A playable one waits above its cell for the next flush.
    void Create(UnitDataPtr data, int x, int y, bool isfringe, bool isvoid);
    // Takes another record's colour and emblem; null is ignored.
    void Change(UnitDataPtr data);
    void ChangeColor(Block::Color newColor, bool isOnValidate = false);
    // Shows a picture in place of the tile and its emblem; the empty name brings those back.
    void ChangeImage(std::string_view imageName);
    static float blockSize();
    void ChangeSize(float widthWld);
    void ChangeSizeJoint(float widthWld);
    void ChangeScale(float scale);
    void ChangeBaseView(bool isForceInvisible);
    void ChangeMechView();
    void UpdateSubCompoView(Block::Dir6 dir);
    void UpdateSkillPreview();
    void SetDeadColor(Block::Color damageColor);
    // False while a unit or a mech stands in its place.
    bool IsBaseVisible() const { return baseRender->color.a > 0; }

    LifePhase phase() const { return _phase; }
    bool IsMove() const { return _phase == LifePhase::Move; }
    bool IsIdle() const { return _phase == LifePhase::Idle; }
    bool IsKilled() const { return _phase == LifePhase::AlreadyDead; }
    void TransitTrace(Ref<BlockCtrl> nextBlock);
    void TransitMaskShine(bool isTraceMode);
    // A fake kill only shows the hit. With a colour the block stays, tinted, until PermitVanish.
    void TransitKill(Ref<UnitCtrl> chargeUnit, std::optional<Block::Color> damageColor, bool isFake);
    // Wobbles, to hint at a move.
    void SetClusterNotice();
    void PermitVanish() { isNoPermitVanish = false; }
    void Vanish(bool count);

    bool isDistNotMasked() const { return dist >= 0; }
    bool isDistMasked() const { return dist < 0; }
    bool canDistTrace() const { return dist > 0; }
    bool isDistNeighbor() const { return dist == Block::distNeighbor; }
    bool isDistFar() const { return dist <= Block::distFar; }
    bool isDistNotFar() const { return dist > Block::distFar; }
    bool IsEnoughSameColorCluster(int needCost) const {
        return sameColorCluster && sameColorCluster->count() >= needCost;
    }
    bool IsEnoughUnitCluster(int need) const { return unitCluster && unitCluster->count() >= need; }
    // Whether a trace of a colour may go on to this block.
    bool IsAllowEnter(Block::Color ask, AllowEnterAttachType askRT, bool canSomeEnterIfAttachIgnUnit) const;

    // Takes a hit through its layers: the Front mech, then the unit or the Mid mech, then the Back mech. It takes one
    // hit until PermitMultiDamage, and any number from its unit's detonation. If it dies, it flies into `chargeUnit`.
    DamageResult Damage(int damage, Ref<UnitCtrl> chargeUnit = nullptr,
                        std::optional<Block::Color> damageColor = std::nullopt, bool deadly = false,
                        bool keepAttachUnit = false, bool damageTypePuyo = false, bool withoutUnit = false,
                        bool misfire = false, bool byUnitDetonate = false);
    DamageResult Damage__(int damage, Ref<UnitCtrl> chargeUnit, std::optional<Block::Color> damageColor, bool deadly,
                          bool keepAttachUnit, bool misfire);
    DamageResult DamageWithoutUnit(int damage, Ref<UnitCtrl> chargeUnit, std::optional<Block::Color> damageColor,
                                   bool deadly, bool keepAttachUnit, bool damageTypePuyo, bool byUnitDetonate);
    void PermitMultiDamage() { isNoPermitMultiDamage = false; }

    const Ref<UnitCtrl>& attachUnit() const { return unit; }
    Ref<UnitCtrl> GetAttachUnit() const { return unit.Get(); }
    // Gives the unit that stood here before.
    Ref<UnitCtrl> SetAttachUnit(Ref<UnitCtrl> newUnit);
    void VanishAttachUnit();

    void AddAttachMech(Ref<MechCtrl> mech);
    bool RemoveAttachMech(Ref<MechCtrl> mech);
    void RemoveAttachMechFront();
    bool VanishAttachMech(const MechType& type);
    // All of them for MechType::None().
    std::vector<Ref<MechCtrl>> GetAttachMechs(const MechType& type) const;
    std::vector<Ref<MechCtrl>> GetAttachMechs(const MechGroup& group) const;
    std::vector<Ref<MechCtrl>> GetAttachMechs(const std::vector<MechGroup>& groups) const;
    std::vector<Ref<MechCtrl>> GetAttachMechsIncrease() const;
    bool IsAttachMechGroup(const MechGroup& group) const { return !GetAttachMechs(group).empty(); }

    bool IsAttachUnit() const { return bool(unit); }
    bool IsAttachUnitIgnition() const { return unit && unit->IsIgnition(); }
    bool IsAttachUnitDetonate() const { return unit && unit->IsDetonate(); }
    bool IsAttachMech() const;
    bool IsAnyAttach() const { return IsAttachUnit() || IsAttachMech(); }
    bool IsAttachSomeUnify() const { return IsAttachUnit() || IsAttachMechUnify(); }
    bool IsAttachSomeNotMana() const { return IsAttachUnit() || IsAttachMechNotMana(); }
    bool IsAttachSomeAntiIncrease() const { return IsAttachUnit() || IsAttachMechAntiIncrease(); }
    bool IsAttachSomeNoSlip() const { return IsAttachUnit() || IsAttachMechNoSlip(); }
    bool IsAttachMechCanIncrease() const { return IsAttachMechIncrease() && !AnyMech(&MechCtrl::cantIncrease); }
    bool isPlayable() const { return !AnyMech(&MechCtrl::unplayable); }
    bool isHole() const { return IsAttachMechHole(); }

    bool IsAttachMechKilled() const { return AnyMech(&MechCtrl::IsKilled); }
    bool IsAttachMechBind() const { return AnyMech(&MechCtrl::bind); }
    bool IsAttachMechObstacle() const { return AnyMech(&MechCtrl::obstacle); }
    bool IsAttachMechLevitateWith() const { return AnyMech(&MechCtrl::levitateWith); }
    bool IsAttachMechUnify() const { return AnyMech(&MechCtrl::unify); }
    bool IsAttachMechPuyo() const { return AnyMech(&MechCtrl::puyo); }
    bool IsAttachMechDieTerm() const { return AnyMech(&MechCtrl::dieterm); }
    bool IsAttachMechEmitter() const { return AnyMech(&MechCtrl::emitter); }
    bool IsAttachMechTerminator() const { return AnyMech(&MechCtrl::terminator); }
    bool IsAttachMechCeilTerminator() const { return AnyMech(&MechCtrl::ceilTerminator); }
    bool IsAttachMechPortal() const { return AnyMech(&MechCtrl::portal); }
    bool IsAttachMechExit() const { return AnyMech(&MechCtrl::exit); }
    bool IsAttachMechHole() const { return AnyMech(&MechCtrl::hole); }
    bool IsAttachMechIncrease() const { return AnyMech(&MechCtrl::increase); }
    bool IsAttachMechAntiIncrease() const { return AnyMech(&MechCtrl::antiIncrease); }
    bool IsAttachMechNoSlip() const { return AnyMech(&MechCtrl::noSlip); }
    bool IsAttachMechYubaku() const { return AnyMech(&MechCtrl::yubaku); }
    bool IsAttachMechOnlySkillActivation() const { return AnyMech(&MechCtrl::onlySkillActivation); }
    bool IsAttachMechBombMech() const { return AnyMech(&MechCtrl::bombMech); }
    bool IsAttachMechRestrain() const { return AnyMech(&MechCtrl::restrain); }
    bool IsAttachMechDarken() const { return AnyMech(&MechCtrl::darken); }
    bool IsAttachMechNotMana() const { return AnyMech(&MechCtrl::notMana); }
    bool IsAttachMechNotTap() const { return AnyMech(&MechCtrl::notTap); }
    bool IsAttachMechBehind() const { return AnyMech(&MechCtrl::behind); }
    bool IsAttachMechNotUnitMatch() const { return AnyMech(&MechCtrl::notUnitMatch); }
    bool IsAttachMechNotCauseDamagePuyo() const { return AnyMech(&MechCtrl::notCauseDamagePuyo); }
    bool IsAttachMechHideUnify() const { return AnyMech(&MechCtrl::hideUnify); }

private:
    struct Hit;

    void OnCreate() override;
    void OnFrame() override;

    Body body() override { return {baseRender->object(), pictureScale}; }
    std::string NameAtCell() const override;
    bool IsMoving() const override { return IsMove(); }
    std::vector<Ref<Piece>> Riders() const override;
    bool FakeMovesChangeCell() const override { return false; }
    void UpdateSorting() override;
    void OnDepart(Block::IVector2 cell, Block::InterType type, bool fake) override;
    void OnArrive(Block::InterType type) override;
    void OnSettle(bool fake) override;

    bool AnyMech(bool (MechCtrl::*attribute)() const) const {
        return std::ranges::any_of(attachMechs, [&](const auto& mech) { return mech && (*mech.*attribute)(); });
    }
    Ref<MechCtrl> FirstMech(MapLayer layer) const;
    void RefreshAttachmentLooks(bool isForceInvisible);
    void SetTilted(bool tilted);
    void ShowOverlay(Picture picture, Rgba tint, const Material& material);
    void ShowTrace(Block::Dir6 dir);
    void ReleaseDeathAnime();

    Ref<SpriteRenderer> baseRender, emblemRender, jointRender, lineRender, skillPreviewRender;
    Ref<Object> ezAnime;
    Tween tilt;
    Ref<UnitCtrl> unit;
    Ref<BlockCtrl> nextTraceBlock;

    LifePhase _phase = LifePhase::Move;
    // The phase that the overlay shows.
    LifePhase prePhase = LifePhase::AlreadyDead;
    // Seconds left of its death or its wobble.
    float cursorTimer = 0;
    float blockScale = 1;
    float pictureScale = 1;
    bool isNoticeMode = false;
    bool isTilted = false;
    bool isPreviewShown = false;
    bool isPlayableCache = false;
    bool isNoPermitVanish = false;
    bool isNoPermitMultiDamage = false;
    bool isNoPermitVisible = false;
};

}  // namespace hx
