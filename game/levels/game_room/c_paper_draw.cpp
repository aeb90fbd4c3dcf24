/*
 * Passes the show on to the children in play: the ids from UsedPlayers index c_paperPlayer
 * directly, so that list has to be in player id order.
 */
#include "game/levels/game_room/c_paper_draw.h"

#include "engine/resources/field_reader.h"
#include "game/levels/game_room/c_paper_player.h"
#include "game/players/c_player_controller.h"

namespace game {

void C_PaperDraw::Load(const engine::FieldReader& fields) {
  C_ItemsGR::Load(fields);
  fields.Components("c_paperPlayer", c_paperPlayer);
}

void C_PaperDraw::f_Activ() {
  if (C_PlayerController::mc_this == nullptr) return;
  for (const int id : C_PlayerController::mc_this->UsedPlayers()) {
    // An id without a drawing is skipped and the others still get theirs.
    if (id >= 0 && id < static_cast<int>(c_paperPlayer.size()) &&
        c_paperPlayer[static_cast<std::size_t>(id)]) {
      c_paperPlayer[static_cast<std::size_t>(id)]->f_Activ();
    }
  }
}

}  // namespace game
