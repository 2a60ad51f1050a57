#pragma once

#include <optional>

#include "engine/scene/template.h"
#include "framework/template_restart.h"

namespace hx {

class Label;
class LevelDesignManager;

// One level in the developer's stage list.
class StageSelectButtonCtrl : public Component {
public:
    // Finds the manager and the two texts.
    void InitComponent();
    void Create(int levelId);

private:
    void OnStart() override { InitComponent(); }

    Ref<LevelDesignManager> lvlMan;
    Ref<Label> nameCompo, descCompo;
};

// The developer's flat list of all levels.
class StageSelectCanvas : public TemplateRestart, public Registered<StageSelectCanvas> {
public:
    enum class StageSelectPhase { Init, Select, Idle };
    enum class StageSelectResult { StageSelected, Canceled };

    Template stageSelectButtonTemplate;

    void Restart() override;
    std::optional<StageSelectResult> GetStageSelectResult() const { return result; }

private:
    void OnCreate() override { Register(); }
    void OnFrame() override;

    void FillList();
    void SelectLevel(int levelId);
    void Choose(StageSelectResult choice);

    StageSelectPhase ssphase = StageSelectPhase::Init;
    std::optional<StageSelectResult> result;
    bool isSsInit = false;
};

}  // namespace hx
