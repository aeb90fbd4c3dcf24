#pragma once
// The toy car's show: four drives to and fro across the room, its animator driving ("Work") while
// it goes, then a last one back to its own place, where it waits until the toy's own timer resets
// the room.

#include "game/levels/game_room/c_items_gr.h"

namespace engine {
class Animator;
}

namespace game {

class C_Car : public C_ItemsGR {
 public:
  void Load(const engine::FieldReader& fields) override;
  void f_Activ() override;
  engine::Routine IEActiv() override;
  void f_Diactiv() override;

 private:
  engine::Animator* ma_anim = nullptr;
};

}  // namespace game
