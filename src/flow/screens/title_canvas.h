#pragma once

#include <array>
#include <deque>
#include <optional>
#include <span>
#include <string>

#include "data/debug_menu_change.h"
#include "framework/ctrl.h"
#include "framework/template_restart.h"

namespace hx {

class Button;

// The title screen. While it waits for the player's choice it remembers the latest inputs, for hidden sequences.
class TitleCanvas : public TemplateRestart, public IDebugMenuChange, public Registered<TitleCanvas> {
public:
    enum class TitlePhase { Init, Select, Idle };
    enum class TitleResult { TouchScreen, GoDevelop };
    using Trg = Qento::Ctrl::Trg;

    static const std::array<Trg, 16> orvelCommand;
    static const std::array<Trg, 20> betaCommand;

    Ref<Button> EnterButton, GoDevelopButton, ConfigButton;

    void Restart() override;
    void ChangeDebugMenu(bool isDebugMenu) override;
    std::optional<TitleResult> GetTitleResult() const { return result; }

    // Takes one code a frame.
    void AddCommand(Trg trg);
    // Makes the queue when there is none; a queue that is there keeps what it holds.
    void InitCommand();
    // Whether the codes were given in this order, with any others between them. A match uses up the queue.
    bool isCheckCommand(std::span<const Trg> chkCmd);

private:
    void OnCreate() override { Register(); }
    void OnFrame() override;

    void BindButtons();
    void Choose(TitleResult choice);
    void QueueKeys();

    TitlePhase titlephase = TitlePhase::Init;
    std::optional<TitleResult> result;
    bool isTitleInit = false;
    // Shown in the debug text; nothing names a target yet.
    std::string targetName;
    std::optional<std::deque<Trg>> command;
    int preFrame = -1;
};

}  // namespace hx
