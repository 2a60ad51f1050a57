#pragma once

namespace hx {

class Engine;
class Window;

// Steps and shows the game at its target rate until the window is closed or the process is told to end.
void RunMainLoop(Engine& engine, Window& window);

}  // namespace hx
