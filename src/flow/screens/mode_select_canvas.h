#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/template_restart.h"

namespace hx {

// The developer's menu: the stage list, the map, the editor, and the level database on this device.
class ModeSelectCanvas : public TemplateRestart, public Registered<ModeSelectCanvas> {
public:
    enum class ModeSelectPhase { Init, SelectWait, Idle };
    enum class ModeSelectResult { GoStageSelect, GoStageEditNew, GoStageEditLast, GoChapterMap, Cancel };

    void Restart() override;
    std::optional<ModeSelectResult> GetModeSelectResult() const { return result; }

private:
    void OnCreate() override { Register(); }
    void OnFrame() override;

    void BindButtons();
    void Bind(std::string_view path, std::function<void()> action);
    void Choose(ModeSelectResult choice);
    void SaveLocal();
    void LoadLocal();
    void ShowMessage(std::string text);

    ModeSelectPhase msphase = ModeSelectPhase::Init;
    std::optional<ModeSelectResult> result;
    bool isMsInit = false;
};

}  // namespace hx
