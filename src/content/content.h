#pragma once

namespace hx {

class Engine;

// Registers the game's templates with an engine and loads the scene "puzzle".
void StartGame(Engine& engine);

}  // namespace hx
