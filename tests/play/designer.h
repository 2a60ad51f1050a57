#pragma once

#include "data/level_data.h"
#include "play/front_play.h"

namespace hx {

// The game with its developer menus on, in the hands of a level designer.
class Designer : public FrontPlay {
public:
    explicit Designer(uint64_t seed = 1, std::string language = "en")
        : FrontPlay({.seed = seed, .language = std::move(language), .isDev = true}) {}

    // From the title on to the board of a new level.
    void EditNewLevel();
    // Opens the popup over the board, and presses a button of its developer row.
    void ChooseInPopup(std::string_view button);
    void CloseMenus();
    // Switches between editing and test play.
    void SwitchTestPlay();
    // Every load of the board costs a life, so this gives one first.
    void LeavePreview();

    // Turns the wheel over the open list until the control is in sight.
    Control ScrollTo(const std::function<bool(const Control&)>& isWanted, Vec2 over);
    Control ScrollTo(std::string_view path);
    // These scroll the open menu to the control first.
    void ChooseInMenu(std::string_view path);
    void Slide(std::string_view path, int value);
    void Enter(std::string_view path, const std::string& text);
    void Pick(std::string_view dropdown, std::string_view option);

    // Presses a layer's toggle until it shows the entry of that letter.
    void TakeBrush(MapLayer layer, std::string_view letter);
    void Paint(Block::IVector2 cell, int taps = 1);

    static LevelData& level();
    // As the level's map has it: "[__r_]".
    static std::string MapAt(Block::IVector2 cell);
    // The same letters, read off the pieces on the board. A block without a unit or a mech in its place is "_".
    static std::string PiecesAt(Block::IVector2 cell);
};

}  // namespace hx
