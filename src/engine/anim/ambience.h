#pragma once

// The pace of all that moves by itself and without end, only to look alive. At 0 it stands still, and a screen on which
// nothing else happens is no longer drawn.
namespace hx::Ambience {

// From 0 to 1, which it is at first.
void SetPace(float pace);
// The frame's time at that pace.
float Delta();

}  // namespace hx::Ambience
