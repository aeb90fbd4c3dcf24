#pragma once
// The drawing's show: each of the three children on screen gets a new drawing.

#include <vector>

#include "game/levels/game_room/c_items_gr.h"

namespace game {

class C_PaperPlayer;

class C_PaperDraw : public C_ItemsGR {
 public:
  void Load(const engine::FieldReader& fields) override;
  void f_Activ() override;

 private:
  std::vector<C_PaperPlayer*> c_paperPlayer;
};

}  // namespace game
