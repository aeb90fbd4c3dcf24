#pragma once
// The robot's show: walks out to the left, turns and walks back to the middle, then the room is
// reset.

#include "game/levels/game_room/c_items_gr.h"

namespace game {

class C_Robot : public C_ItemsGR {
 public:
  void f_Activ() override;
  engine::Routine IEActiv() override;
};

}  // namespace game
