#pragma once

#include <string>

#include "play/player.h"

namespace quelmora {

// Whole things that a player does. Each starts from anywhere in the game.

/// Throws `ScriptError` unless the selection can be reached, and a slime chosen there moves under a finger.
void PlayASlime(Player& player);

/// Leaves coins, energy and the slimes of all the other errands.
void PlayWell(Player& player);

}  // namespace quelmora
