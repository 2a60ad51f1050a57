#pragma once

// The game's drawing layers, from the back to the front.
namespace hx::SortingLayer {

enum : int {
    Backdrop,
    Field,
    Land,
    Back,
    Block,
    Mid,
    Unit,
    // A unit's hearts, which no other unit covers.
    UnitMarks,
    Front,
    Surface,
    Effect,
    Hud,
    // Effects that fly over the head-up display.
    HudEffect,
    Screen,
    Popup,
    Fade,
    Curtain,
    Developer,
};

}  // namespace hx::SortingLayer
