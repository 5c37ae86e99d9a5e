#pragma once

namespace quelmora {

class Engine;

/// Registers the game's scenes and loads the first.
void StartGame(Engine& engine);

}  // namespace quelmora
