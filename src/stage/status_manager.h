#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/block.h"
#include "data/game_event_data.h"
#include "data/mech_group.h"
#include "data/norma_data.h"
#include "data/score_data.h"
#include "data/shape_type.h"
#include "engine/scene/template.h"
#include "framework/serializable_guid.h"
#include "framework/template_restart.h"

namespace hx {

class EditPalette;
class Image;
class Label;
class Skill;
enum class MapLayer;
struct LevelMapObject;
struct MechData;

enum class StatusCheckResult { None, Sucess, Failure, FailureCauseShuffle };

// The pop-ups of the score.
struct ScoreEffects {
    Template scoreTemplate;
    Template scoreBonusTemplate;
    Template chainTemplate;
};

// The status of the stage being played: its moves, goals, score and coins, the talks that are due, and the verdict.
// Most of it shows on the head-up display; its own canvas holds what only developers see.
class StatusManager : public TemplateRestart, public Registered<StatusManager> {
public:
    // One talk of the level, and how near it is to being due.
    struct GameEventInfo {
        const GameEventData* eventData = nullptr;
        int count = 0;
        bool used = false;
    };

    Template normaEffectTemplate;
    ScoreEffects scoreEffects;

    int numSteps = 0;
    int numMoves = 0;
    std::optional<NormaData> normaNow;
    int continuousShuffleCount = 0;

    int numScore = 0;
    int numBonusScore = 0;
    int numGetCoin = 0;
    int numPreStar = 0;
    int numNewStar = 0;
    int combo = 0;
    int chain = 0;
    int lumiCount = 0;
    bool isBonusTime = false;

    void Restart() override;

    void SetSteps(int num);
    void IncSteps() { SetSteps(numSteps + 1); }
    int GetSteps() const { return numSteps; }
    void SetMoves(int num, bool infinity = false);
    void DecMoves() { SetMoves(numMoves - 1); }
    void IncMoves(int num) { SetMoves(numMoves + num); }
    void ExtraMoves(int num) { IncMoves(num); }
    int GetMoves() const { return numMoves; }

    void SetLevelNorma(const NormaData* norma);
    // With an object, the shown count falls when a particle from there has reached the goal's icon.
    void SetNorma(int idx, int num, Ref<Object> obj);
    int GetNorma(int idx) const { return numNormas.at(idx); }
    void IncBlocks(Block::Color color, Ref<Object> obj);
    void IncUnits(Block::Color color, Ref<Object> obj);
    void IncMechs(const MechGroup& group, Ref<Object> obj);
    void IncShapes(ShapeType shape, Ref<Object> obj);
    void IncItem(const std::string& itemClassName, Ref<Object> obj);
    int GetMechs(const MechGroup& group) const;
    int GetItemNormaCount() const;
    // The goals whose mechs the refill must still bring.
    bool IsRemainNormaSpawnMech() const;
    std::vector<MechType> GetRemainNormaSpawnMechTypes() const;

    StatusCheckResult CheckStatus() const;
    void IncContinuousShuffleCount();
    void ResetContinuousShuffleCount() { continuousShuffleCount = 0; }
    bool IsFailureCauseShuffle() const;

    void IncUnitSkillCount(const SerializableGuid& guid) { ++unitSkillCountDic[guid]; }
    int GetUnitSkillCount(const SerializableGuid& guid) const;
    void OpenUnitStatus(Ref<Skill> s, bool available, bool needDecide, std::function<void()> decideFunc,
                        std::function<void()> cancelFunc);
    void DisableUnitStatusDecideButton();
    void CloseUnitStatus() {}

    // Positions are on the board; zero means none.
    void SetScore(int num);
    void AddScore(int num, Vec2 pos, bool isBonus);
    void AddBlockScore(int blockNum, Vec2 pos);
    void AddUnitMatchScore(int blockNum, int unitNum, Vec2 pos);
    void AddMechDamageScore(const std::vector<const MechData*>& mds, bool block, Vec2 pos);
    void AddRemainMovesUnitScore(Vec2 pos, int times);
    void StartStockScore(bool bonusTime);
    void FlushStockScore(Vec2 pos);
    void AddCombo();
    void AddChain(bool withLumi);
    int GetChain() const { return chain; }
    int GetCombo() const { return combo; }
    int GetLumiCount() const { return lumiCount; }
    // Coins that are `dealt` have been doubled already, where that is due.
    void AddCoin(int num, bool dealt);
    void AddCoinByGetStar(int preStar, int newStar);
    void CreateScoreEffect(int score, Vec2 pos, bool isBonus);
    bool CreateEffectGoodWord(Vec2 pos);

    void InitGameEvent(int levelId);
    void UpdateGameEvent(GameEventTrigger::Type type, int count);
    bool CheckGameEvents() const { return !eventQueue.empty(); }
    const GameEventData* DequeueGameEvent();

    // The result waits for the effects that are submitted here.
    void SubmitEffects(Ref<Object> obj);
    bool IsEffectsPlaying() const;
    std::string DumpAnimePlayingStatus() const;

    void DebugStatusView(bool isView);
    void DebugGameUIView(bool) {}

    // The level editor's panels, which are defined in its folder. Reading a trigger clears it.
    void InitEditView();
    void DebugEditUIView(bool isView);
    void InitEditPalette();
    bool TrgUndo() { return std::exchange(_TrgUndo, false); }
    bool TrgRedo() { return std::exchange(_TrgRedo, false); }
    // None while the eraser is chosen.
    std::optional<MapLayer> GetNowEditPaletteLayer() const;
    // Null while the chosen entry cannot be painted.
    const std::vector<LevelMapObject>* GetNowEditPaletteObjects() const;
    // The palette's own state and steps, handed on to it.
    std::optional<MapLayer> paletteLayer() const;
    const std::vector<LevelMapObject>* paletteObjects() const;
    void ChangePaletteList();
    void ChangePalette(MapLayer layer, int add);
    // A picture of the goal icons on img, the plain block when the name is empty; nothing without an image.
    static void SetEditImage(const Ref<Image>& img, const std::string& pictureName);
    Ref<Label> txtEditInfo;

private:
    // A count with its line on the developer's canvas.
    struct Counter {
        std::string letter;
        Ref<Label> line;
        int count = 0;

        void Set(int value);
        void Increase() { Set(count + 1); }
    };

    void OnCreate() override { Register(); }

    void InitCounters();
    void InitScore();
    void DecNorma(Ref<Object> obj, const std::function<bool(const NormaVanish&)>& matches);
    void ShowNormaPicture(int idx);
    void LaunchNormaEffect(int idx, int sub, const Object& from);
    bool AreAllNormasMet() const;
    float GaugeWidthAt(int score) const { return float(score) * scoreGaugeMaxWidth / float(numMaxScore); }
    void ShowScoreStars();

    std::optional<bool> isStatusView;
    std::vector<int> numNormas;
    std::vector<int> spawnNormaIndexs;
    std::vector<Counter> anBlocks, anUnits, anMechs;
    std::unordered_map<SerializableGuid, int> unitSkillCountDic;

    const ScoreData* スコア設定 = nullptr;
    int numMaxScore = 1;
    int bonusScore = 0;
    float scoreGaugeMaxWidth = 0;

    std::vector<Ref<Object>> playingEffects;
    std::vector<GameEventInfo> events;
    std::deque<const GameEventData*> eventQueue;

    Ref<EditPalette> editPalette;
    bool _TrgUndo = false;
    bool _TrgRedo = false;
};

}  // namespace hx
