#pragma once

namespace hx {

class DrawList;

// Records what the running game shows now: the cameras' backgrounds, the scene, and the overlay.
void RecordFrame(DrawList& list);

}  // namespace hx
