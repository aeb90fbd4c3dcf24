#pragma once
// Registers every component type of the game with the engine's component registry, under the
// game's class names (C_GameMananger, C_Fader, ...). Call once at start-up, before scene 1 loads.

namespace game {

void RegisterGameComponents();

}  // namespace game
