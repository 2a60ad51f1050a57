/*
 * Works the developer menus as a hand would, with taps, drags, wheel turns and keys, and reads the
 * outcome from the level data or the board. ScrollTo brings a control into sight and returns the
 * point to touch, which holds only while the list stays where it is. EditNewLevel and
 * SwitchTestPlay both end in LeavePreview. TakeBrush has to come before Paint, which touches cells
 * with whatever brush is set.
 */
#include "play/designer.h"

#include "board/block_ctrl.h"
#include "data/level_design_manager.h"
#include "engine/scene/camera.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/collections.h"
#include "stage/stage_manager.h"
#include "stage/status_manager.h"

namespace hx {
namespace {

Node ObjectAt(const std::string& path) {
    return *Scene::Current().FindIf([&](Object& object) { return object.Path() == path; });
}

}  // namespace

void Designer::EditNewLevel() {
    Choose("GoDevelop");
    Choose("StageEdit/New");
    LeavePreview();
}

void Designer::ChooseInPopup(std::string_view button) {
    Choose("ConfigButton");
    Choose(Format("DevPopup/{0}", button));
}

void Designer::CloseMenus() {
    Choose("Window/Close");
    Choose("Window/Back");
}

void Designer::SwitchTestPlay() {
    ChooseInPopup("TestPlay");
    LeavePreview();
}

void Designer::LeavePreview() {
    player().AddStamina(1);
    Step();
    Choose("Front/Play");
}

// Looks before it scrolls, so a control already in sight moves nothing. Otherwise one turn of 100
// notches goes far one way, and steps of -2 search back: 98 of them, or 196 notches, before the
// last look.
Designer::Control Designer::ScrollTo(const std::function<bool(const Control&)>& isWanted, Vec2 over) {
    const auto turnWheel = [&](float notches) {
        Move(over);
        engine().input.Push(Input::Wheel{{0, notches}});
        Step(2);
    };
    for (int turns = 0; turns < 100; ++turns) {
        const auto controls = Controls();
        if (const Control* found = FindIf(controls, isWanted)) return *found;
        turnWheel(turns == 0 ? 100 : -2);
    }
    throw std::runtime_error("the control is nowhere in the list");
}

Designer::Control Designer::ScrollTo(std::string_view path) {
    return ScrollTo([&](const Control& control) { return control.path.ends_with(path); },
                    engine().screen.Size() / 2.0f);
}

void Designer::ChooseInMenu(std::string_view path) {
    Tap(ScrollTo(path).point);
    Settle();
}

// The share is the value's place in the range: 5 on a slider from 0 to 10 gives 0.5, the middle of
// the handle's parent. The range must not be empty, as it is the divisor.
void Designer::Slide(std::string_view path, int value) {
    const Control control = ScrollTo(path);
    const auto& slider = ObjectAt(control.path).Get<Slider>();
    const Rect way = slider.handle->parent()->WorldBounds();
    const float share = (float(value) - slider.minValue) / (slider.maxValue - slider.minValue);
    Down(control.point);
    Move({control.point.x + 30, control.point.y});
    Move({Camera::Main()->WorldToScreen(Lerp(way.min, way.max, share)).x, control.point.y});
    Up();
}

void Designer::Enter(std::string_view path, const std::string& text) {
    const Control control = ScrollTo(path);
    Tap(control.point);
    // Backspace removes what stands before the caret, so from any other place the loop below would
    // never empty the field.
    Press(Key::End);
    while (!ObjectAt(control.path).Get<InputField>().text().empty()) Press(Key::Backspace);
    Type(text);
    Press(Key::Return);
}

void Designer::Pick(std::string_view dropdown, std::string_view option) {
    Tap(ScrollTo(dropdown).point);
    Step(2);
    const auto isItem = [](const Control& control) {
        return control.path.find("Dropdown List/") != std::string::npos && !control.text.empty();
    };
    // The wheel turns over the second entry, so the open dropdown must have at least two in reach.
    const auto items = Where(Controls(), isItem);
    Tap(ScrollTo([&](const Control& control) { return isItem(control) && control.text.ends_with(option); },
                 items.at(1).point)
            .point);
    Step(2);
}

// Each pass presses before it looks, so an entry that already shows has to come round again. "R"
// matches a label that starts with "R:".
void Designer::TakeBrush(MapLayer layer, std::string_view letter) {
    const std::string toggle = Format("EditUI/{0}Toggle", layer);
    const auto& label = Node(StatusManager::Instance()->object()).Find("Canvas/" + toggle + "/Text").Get<Label>();
    for (int presses = 0; presses < LevelMapObject::Count(); ++presses) {
        Click(toggle);
        if (label.text.starts_with(Format("{0}:", letter))) return;
    }
    throw std::runtime_error(Format("{0} has no entry \"{1}\"", layer, letter));
}

void Designer::Paint(Block::IVector2 cell, int taps) {
    for (int i = 0; i < taps; ++i) TouchCell(cell);
}

LevelData& Designer::level() { return *LevelDesignManager::Instance()->GetLevelData(levelId()); }

std::string Designer::MapAt(Block::IVector2 cell) { return level().map.mapObjs[cell.y][cell.x].ToString(); }

std::string Designer::PiecesAt(Block::IVector2 cell) {
    const auto block = StageManager::Instance()->SearchBlock(cell.x, cell.y, false, true);
    MapPile pile;
    for (const auto& mech : block->GetAttachMechs(MechType::None()))
        pile.Set(LevelMapObject::FromLetter(mech->mechData->letter));
    if (const auto unit = block->GetAttachUnit()) {
        const int firstUnit = LevelMapObject::FromLetter("R").ToInt();
        // Units are numbered from "R" on by size, then by color: size 1 with color 2 is firstUnit
        // + colorNum + 2.
        pile.Set(LevelMapObject(firstUnit + int(unit->sml()) * Block::colorNum + int(unit->color())));
    }
    return pile.ToString();
}

}  // namespace hx
