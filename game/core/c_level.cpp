/*
 * Switches the level's own object on for a visit and off outside it.
 */
#include "game/core/c_level.h"

#include "engine/core/game_object.h"

namespace game {

void C_Level::f_Init() {
  Object().SetActive(false);
}

void C_Level::f_StartGame() {
  Object().SetActive(true);
}

void C_Level::f_Diactiv() {
  Object().SetActive(false);
}

}  // namespace game
