#pragma once
// The vegetable bed: the child pulls the weeds one by one (the spade is taken up meanwhile);
// afterwards the weeds grow back one by one. The weeds sway for the whole visit.

#include <vector>

#include "engine/anim/animation_curve.h"
#include "game/levels/garden/c_garden_items.h"

namespace game {

class C_Garden : public C_GardenItems {
 public:
  void Load(const engine::FieldReader& fields) override;

  void f_Init() override;
  engine::Routine IEWork() override;
  engine::Routine IEWait() override;

  [[nodiscard]] const std::vector<engine::GameObject*>& Weeds() const { return mt_weed; }
  [[nodiscard]] engine::GameObject* Cap() const { return mg_cap; }

 private:
  engine::Routine IERotateItems();
  void f_Cap(bool _activ);

  std::vector<engine::GameObject*> mt_weed;
  engine::AnimationCurve ac_scale;
  std::vector<engine::AnimationCurve> ac_rotate;
  engine::GameObject* mg_cap = nullptr;
};

}  // namespace game
