#pragma once
// The bubble maker's show: four particle systems blow bubbles in 3-second cycles, the bubble sound
// starting 0.55 s into each cycle, until the toy resets the room.

#include <vector>

#include "game/levels/game_room/c_items_gr.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class C_BubbleParticle : public C_ItemsGR {
 public:
  void Load(const engine::FieldReader& fields) override;
  void f_Activ() override;
  engine::Routine IEActiv() override;
  void f_Diactiv() override;

 private:
  void f_Emission(bool _on);

  std::vector<engine::ParticleSystem*> mp_particle;
};

}  // namespace game
