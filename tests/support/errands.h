#pragma once

#include <string>

#include "play/player.h"

namespace quelmora {

/// Throws `ScriptError` unless the selection can be reached, and a slime chosen there moves under a finger.
void PlayASlime(Player& player);

/// From a new installation to one with coins, energy, a made slime, a gift and a quest's slime.
void PlayWell(Player& player);

/// Puts a copy of a packaged slime into the data folder, as one of the player's, and returns its name.
std::string PlantSlime(const std::string& label, const std::string& uuid, bool isLocal = true, bool isQuest = false);

}  // namespace quelmora
