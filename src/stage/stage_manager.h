#pragma once

#include <array>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "board/shape.h"
#include "data/block.h"
#include "data/level_map_object.h"
#include "data/norma_data.h"
#include "engine/scene/template.h"
#include "framework/ez_task.h"
#include "framework/state_behaviour.h"
#include "stage/touch_records.h"

namespace hx {

class BlockCtrl;
class Match_Anms;
class MechCtrl;
class MechGroup;
class ModeSkillCanvas;
class OneShotAnimator;
class Skill;
class UnitCtrl;
struct BlockCluster;
struct CommonEffects;
struct MechData;
struct UnitData;
using UnitDataPtr = std::shared_ptr<UnitData>;

enum class StagePhase {
    None,
    PrepareField,
    CreateField,
    Idle,
    IdleShuffleReserve,
    MakeEffect,
    BlockKillWait,
    PseudoPhysicsSupplyDrop,
    PseudoPhysicsSupplyDropWait,
    BlockChainCheck,
    BlockTouch,
    BlockTouchCheck,
    UnitTouchInit,
    UnitTouchDecideWait,
    UnitTouch,
    ShuffleBlocks,
    Lumivex,
};

// The board and turn engine of one stage. It owns the pieces and runs one turn after the other, each phase as the
// routine of its name. The flow reports the touches and makes a few requests; all else happens inside the phases.
//
// A move goes BlockTouch, BlockTouchCheck, and then round MakeEffect, BlockKillWait and the supply drop once for every
// link of its chain, until BlockChainCheck brings it back to Idle.
class StageManager : public StateBehaviour<StagePhase>, public Registered<StageManager> {
public:
    using Phase = StagePhase;
    using Blocks = std::vector<Ref<BlockCtrl>>;
    using Clusters = std::vector<std::shared_ptr<BlockCluster>>;

    // What the level's map asks for on one cell.
    struct FieldData {
        Block::Color blockColor = Block::Color::Colorless;
        bool isFringe = false;
        bool isBasic = false;
        bool isEmpty = false;
        UnitDataPtr unit;
        // One for each map layer.
        std::array<const MechData*, 4> mechs{};

        bool isVoid() const;
    };
    using FieldDataMap = std::map<Block::IVector2, FieldData>;

    // A level's goals as they are adapted to its map and its deck.
    struct CheckedNorma {
        int levelId = 0;
        NormaData norma;
        bool checkDone = false;
    };

    // Node `i` of route `g`.
    struct DropRouteLink {
        int g = 0;
        int i = 0;
    };

    // One cell of a chain along which blocks fall. `n` is where a block comes from and `p` where it goes; `lr` are the
    // nodes from which one can slip in.
    struct DropRoute {
        Block::IVector2 addr;
        std::array<std::optional<DropRouteLink>, 2> lr{};
        std::optional<DropRouteLink> n{};
        std::optional<DropRouteLink> p{};
        bool ceilTerminator = false;

        bool emitter() const { return !n && !ceilTerminator; }
        bool terminator() const { return !p; }
        void SetNext(DropRouteLink link) { n = link; }
        void SetPrev(DropRouteLink link) { p = link; }
        void SetLeft(DropRouteLink link) { lr[0] = link; }
        void SetRight(DropRouteLink link) { lr[1] = link; }
    };

    // One step of painting in the level editor.
    struct DoParam {
        Block::IVector2 addr;
        MapLayer layer = MapLayer::Land;
        LevelMapObject putObj;
        LevelMapObject rmObj;
    };

    // Set with the scene.
    Template BlockObjTemplate;
    Template UnitObjTemplate;
    Template MechObjTemplate;
    Template modeSkillTemplate;
    Template matchAnimeTemplate;
    bool matchAnimePoolTest = true;
    int matchAnimePoolNum = 3;
    const CommonEffects* commonEffects = nullptr;

    // The board: live blocks, fringe blocks and the placeholders of cells without a block. UNITS also holds the summon
    // previews, and UNITS and MECHS may hold pieces that are gone.
    int levelId = 0;
    FieldDataMap FIELD_DATA;
    std::vector<Block::IVector2> fieldAddrs;
    Blocks BLOCKS;
    Blocks FBLOCKS;
    Blocks VBLOCKS;
    std::vector<Ref<UnitCtrl>> UNITS;
    std::vector<Ref<MechCtrl>> MECHS;
    Clusters blockClusters;
    Clusters unitClusters;
    std::vector<std::vector<DropRoute>> DROP_ROUTE_MAP;
    std::deque<Shape::Info> CastedShapeEffects;
    int intervalMax = 0;

    // The touch: the latest report, and those of its first frame and of the frame in which it got its kind.
    Game::TouchStatus touchStatus;
    Game::TouchInfo dInfo;
    Game::TouchInfo eInfo;
    Game::TouchInfo sInfo;
    Blocks traceBlocks;
    bool isTraceBlockBySG = false;

    Ref<Skill> activatedModeSkill;
    int 同一プレイ内スキル使用回数 = 0;
    bool isLumivexModeNow = false;

    // The flow's requests. Each takes effect when the running routine ends.
    Phase phase() const { return currentPhase; }
    void SetLevelId(int id) { levelId = id; }
    void TransitPrepareField();
    void TransitCreateField();
    // Lets the first settle end.
    void InPlay() { isInPlay = true; }
    void TransitShuffleBlocks();
    void TransitLumivex(bool isFirst);
    void TransitNone();
    // Takes up the wait for a move again when play goes on after a result.
    void TransitResume();
    bool IsBlockFixed() const { return !isBlockMoving; }
    // True once after each touch that was committed or cancelled.
    bool WaitForBlockFix();
    // No charged unit is left to match.
    bool IsUnitFixedForLumivex() const;
    // The last bonus wave could neither place nor set off anything, so another would change nothing.
    bool IsLumivexSpent() const { return isLumivexModeNow && !hasWaveActed; }

    // Goals. The cache also serves screens that show the goals of another level.
    void SubmitNorma(const NormaData& norma, int id);
    // An id of 0 or less means the level of this stage.
    bool IsCheckedNorma(int id) const;
    const NormaData* GetCheckedNorma(int id);
    void ClearCheckedNorma() { checkedNormas.clear(); }
    const std::vector<NormaVanish>& GetCheckedNormaVanishes() const;
    const std::vector<int>& GetCheckedNormaStarScores() const;
    int CountMechGroup(const MechGroup& target) const;

    // Making pieces.
    Ref<BlockCtrl> CreateBlock(std::optional<Block::Color> color, int x, int y, bool isFringe, bool isVoid);
    Ref<BlockCtrl> CreateRandomBlockByDesign(int x, int y);
    Ref<UnitCtrl> CreateUnit(UnitDataPtr unitData, bool isHide, bool isSkillAvailable);
    Ref<UnitCtrl> CreateUnit(UnitDataPtr unitData, int x, int y, Block::InterType inter);
    // A fully charged unit that stands on the block.
    Ref<UnitCtrl> CreateChargedUnit(UnitDataPtr unitData, BlockCtrl& block, Block::InterType inter);
    Ref<MechCtrl> CreateMech(const MechData* mechData);
    Ref<MechCtrl> CreateMech(const MechData* mechData, int x, int y);
    void CreateEffectAppear(Ref<UnitCtrl> unit);

    // Finding pieces.
    Ref<BlockCtrl> SearchBlock(int mx, int my, bool isDbg = false, bool isIncludeVoid = false) const;
    Ref<BlockCtrl> SearchBlock(Block::IVector2 addr, bool isDbg = false) const;
    Ref<BlockCtrl> SearchVBlock(int mx, int my) const;
    Ref<BlockCtrl> SearchNeighborBlock(int mx, int my, Block::Dir6 dir) const;
    Blocks SearchAroundBlocks(int cx, int cy, bool isDbg = false) const;
    Blocks SearchAroundBlocks(Ref<BlockCtrl> block, bool isDbg = false) const;
    Ref<MechCtrl> SearchMech(Block::IVector2 addr) const;
    Ref<UnitCtrl> SearchUnit(Block::IVector2 addr) const;
    void UpdateBlockClusterInfo();
    // The same-colour groups that a touch can take.
    Clusters GetPlayableClusters() const;

    // The background of one cell.
    void ChangeAutoTile(int x, int y);
    void ChangeBgMask(int x, int y);

    // The flow reports every frame, with the finger down or without.
    void TransitSameTouch(Ref<BlockCtrl> block, Ref<UnitCtrl> unit, Ref<Skill> skillColor, bool inField,
                          Block::IVector2 mapPos, bool isTouchEdge, bool isTouchFree, bool isStateEdge,
                          GameMoveState gameMoveState);
    void NotTouch();

    // Tracing, which skills that follow the finger share. The estimate marks each block's `dist` from the trace, and
    // the cursor map its `distCursor` from the finger.
    void EstimateTraceBlock(Ref<BlockCtrl> startBlock, Block::Color checkColor, bool isIgnitionUnitOnly,
                            bool isBlockOnly, bool isConnectUnit, bool canSomeEnterIfAttachIgnUnit,
                            bool isBlockOnlyExceptTop, bool isTappableOnly);
    void MakeDistanceMapFromCursorWithoutTrace(Ref<BlockCtrl> cursorBlock, Ref<BlockCtrl> lastBlock,
                                               bool isIgnitionUnitOnly, bool isConnectUnit,
                                               bool canSomeEnterIfAttachIgnUnit);
    // Appends a way from the tail to the cursor that is shortest in both maps; true when the trace grew.
    bool ExtendTraceToCursor();
    // Shuts the reach of a trace whose finger has strayed: all that was not far becomes a neighbour.
    void CloseTraceReach();
    // The trace as text, for the debug overlay.
    std::string DumpTrace() const;
    void UpdateBlockView(bool isTrace, bool isTraceLine);
    void TraceCancel();

    // Drop routes.
    const DropRoute* SearchDropRoute(Block::IVector2 addr) const;
    std::optional<DropRouteLink> SearchDropRouteLink(Block::IVector2 addr) const;
    Block::IVector2 GetDropRouteMapAddr(DropRouteLink link) const;
    std::optional<Block::IVector2> GetNextAddrFromDropRoute(Block::IVector2 addr) const;
    std::optional<Block::IVector2> GetPrevAddrFromDropRoute(Block::IVector2 addr) const;
    bool CheckDropBlock(const BlockCtrl& block, bool slipDown) const;
    // Starts every queued fall.
    void GravityMoveFlush();

    // What pieces and skills report while effects resolve.
    void SubmitShapeEffects(Block::IVector2 addr, ShapeType shapeType, int dial60);
    void SubmitDetonateUnit(Ref<UnitCtrl> unit);
    void SubmitDestroyBlock(Ref<BlockCtrl> block);
    void SubmitDestroyZombie() { NoGrowthZombieThisStep(); }
    void NoGrowthZombieThisStep();
    void DamageAroundPuyoBlock(int cx, int cy, int dmg);
    void PrepareMatchAnime();

    // Gathers the free blocks in the centre and deals them out to each other's cells.
    Routine ShuffleFreeBlocks();

    // The mode skill.
    bool IsActivatedModeSkill() const;
    bool IsActivatedModeSkill_手数を消費しない() const;
    bool IsActivatedModeSkill_自カラーのピースを補充しない() const;
    bool IsActivatedModeSkill_マッチを起こさない() const;
    std::optional<float> GetActivatedModeSkillParam_スコアボーナス倍率() const;
    UnitDataPtr GetActivatedModeSkillUnitData() const;
    // 0 in its last move.
    int GetModeSkillFinishCountdown() const;

    // The level editor paints the map and the board together, on the first of the touched blocks. A tap puts the
    // object that follows the cell's own in `objs`.
    void TapMapObject(const std::vector<Ref<Object>>& directObjs, MapLayer layer,
                      const std::vector<LevelMapObject>& objs);
    void PutMapObject(const std::vector<Ref<Object>>& directObjs, MapLayer layer, LevelMapObject obj);
    // False when there is no such step.
    bool UndoEdit() { return Replay(doStack, redoStack, &DoParam::rmObj); }
    bool RedoEdit() { return Replay(redoStack, doStack, &DoParam::putObj); }

private:
    class SupplyDrop;
    struct EffectRun;
    using Route = std::vector<DropRoute>;

    // stage_manager.cpp
    int StepOrder() const override { return -1; }
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void phase(Phase next);
    Routine None();
    Routine Idle();
    void HintOneOf(const Clusters& groups);
    // In the level editor, and not in one of its test plays.
    static bool IsEditing();

    // stage_field.cpp
    Routine PrepareField();
    Routine CreateField();
    FieldDataMap CreateFieldData(int id) const;
    void CreateMapObj(int x, int y, const FieldData& fd);
    void CreateAndAttachMapObj(BlockCtrl& block, const FieldData& fd, MapLayer layer);
    void InitPollingFieldObjectTransform();
    void UpdateBgTile();
    void UpdateHierarchy();

    // stage_goals.cpp
    static void CheckNorma(CheckedNorma& chNorma, const FieldDataMap& fieldData);
    static int CountMechGroup2(const MechGroup& target, const FieldDataMap& fieldData);
    void RecountSpreadingGoals();

    // stage_touch.cpp
    Routine BlockTouch();
    bool StartTrace(BlockCtrl& block);
    bool FollowFinger(BlockCtrl& block);
    bool FollowFingerOffTrace(BlockCtrl& block);
    void RefreshTrace();
    bool AutoAddTraceBlocksBySGRule();
    void UpdateCanSummonUnits();
    void ShowSummonPreviews(const std::vector<UnitDataPtr>& summonable);
    void CanSummonUnitsClear(Ref<UnitCtrl> except);
    void SkillPreviewClear();
    void ChooseSummonUnit();

    // stage_commit.cpp
    Routine BlockTouchCheck();
    bool IsMoveCancelled() const;
    void CancelMove();
    void CommitMove();
    void PlaceSummonUnit();
    void EnterModeSkillOf(UnitCtrl& unit);
    void HitTracedBlocks();
    void CheckDangerByMoves();

    // stage_skill_touch.cpp
    Routine UnitTouchInit();
    Routine UnitTouchDecideWait();
    Routine UnitTouch();
    Ref<Skill> TouchedSkill() const;
    void BeginSkillTouch(Skill& skill);
    void CancelSkillTouch(Skill& skill);
    bool IsSkillTouchCancelled() const;

    // stage_routes.cpp
    void CreateDropRouteMap();
    void TraceDropRouteRecursive(Block::IVector2 addr, Route& routeMap, std::set<Block::IVector2>& usedMap) const;
    std::optional<Block::IVector2> FindPortalOf(const BlockCtrl& block) const;
    void LinkDropRoutes();

    // stage_drop.cpp
    Routine PseudoPhysicsSupplyDrop();
    void RenewPlaceholders();
    void ReattachMechs();
    bool CalcSpawnCoinRate(int blockCount, int coinCount);
    void CalcHowToMove();

    // stage_settle.cpp
    Routine PseudoPhysicsSupplyDropWait();
    bool FindNextLink();
    void CollectDieTermMechs();
    bool DecideUnitSkills();
    bool DecideModeSkill();
    bool QueueIfDecided(const Ref<Skill>& skill);

    // stage_chain_end.cpp
    Routine BlockChainCheck();
    void EndChain();
    void StockAchievements();
    bool GrowSpreadingMech();
    // True when nothing spreads in this move.
    bool CanGrowthZombieThisStep() const;

    // stage_effect.cpp
    Routine MakeEffect();
    Routine BlockKillWait();
    void AddMakeEffectSkillTask(Ref<Skill> skill);
    void AddMakeEndEffectSkillTask(Ref<Skill> skill);
    void StepSkillTasks();
    Routine PlayShapeEffect(Shape::Info info, EffectRun& run);
    bool HitEffectCell(BlockCtrl& block, bool hasAnime, EffectRun& run);
    void ReleaseHolds();
    void SeatNewFieldUnit();
    int GetKilledBlockNum() const;

    // stage_match.cpp
    void CheckMatchUnit(bool isLumivex);
    Ref<Match_Anms> CreateAndPlayMatchAnime(const Shape::Info& info, const ShapeData& shape);
    Ref<Match_Anms> GetMatchAnimeFromPool(Vec2 pos, float angle);
    void ReleaseMatchAnimeToPool(Ref<Match_Anms> obj, float t);

    // stage_mode_skill.cpp
    bool IsModeSkillColor(Block::Color color) const;
    void EnterModeSkill(Ref<Skill> skill);
    Ref<Skill> CheckModeSkillFinish(bool force);
    bool IsFinishedModeSkill() const { return bool(finishedModeSkill); }
    Ref<OneShotAnimator> GetModeSkillAnime() const;
    void UpdateModeSkillUI();
    static void ArmSkill(Skill& skill);
    void QueueEndEffect(Ref<Skill> skill);
    void MarkSkillStandBy();
    void CreateSkillStandBy(int x, int y, bool active);
    void ClearSkillStandBy();
    void UpdateSkillStandBy();

    // stage_shuffle.cpp, stage_bonus.cpp
    Routine IdleShuffleReserve();
    Routine ShuffleBlocks();
    Routine Lumivex();
    Routine PlaceBonusUnits();

    // editor/stage_painting.cpp
    void PutMapObjectCore(BlockCtrl& block, MapLayer layer, LevelMapObject obj, bool isNormalEdit);
    bool Replay(std::vector<DoParam>& from, std::vector<DoParam>& to, LevelMapObject DoParam::* obj);
    void CreateAndAttachMapObj(BlockCtrl& block, LevelMapObject mapObj);
    void ChangeAutoTileWithAround(Block::IVector2 addr);

    Phase currentPhase = Phase::None;
    bool isInPlay = false;
    bool isBlockMoving = false;
    bool waitForBlockFix = false;
    bool isShuffleBlocks = false;
    float idleTimer = -1;
    int lastZombieDeadStep = -1;
    std::map<int, CheckedNorma> checkedNormas;
    // The block last found on each cell. A search trusts it only while it still stands there.
    mutable std::array<std::array<Ref<BlockCtrl>, Block::fieldH>, Block::fieldW> lastFound;

    bool isSwipeFarAway = false;
    bool isComebackNeighbor = false;
    std::vector<Ref<UnitCtrl>> canSummonUnits;
    int summonIndex = 0;
    Ref<UnitCtrl> summonUnit;
    Ref<BlockCtrl> freeBlock;
    Ref<UnitCtrl> newFieldUnit;
    Block::IVector2 lastCreateUnitPos;
    bool isSkillDecide = false;
    bool isSkillCancel = false;

    int isSlipDownFlip = 0;
    int countNotSpawnCoin = 0;

    std::vector<Ref<Skill>> DecidedSkills;
    std::list<Qento::EzTask> makeEffectTasks;
    std::vector<Ref<Match_Anms>> matchAnimePool;

    Ref<Skill> finishedModeSkill;
    int modeSkillFinishStep = 0;
    // It stands from the start of a mode to its end, even when the skill has gone with its unit before.
    Ref<ModeSkillCanvas> modeSkillCanvas;
    std::map<Block::IVector2, Ref<Object>> ssbDic;
    bool isSkillStandbyOn = false;
    int skillStandByStartFrame = 0;

    bool isFirstLumivex = false;
    bool hasWaveActed = false;
    int クリア時の残り手数 = 0;

    std::vector<DoParam> doStack, redoStack;
};

}  // namespace hx
