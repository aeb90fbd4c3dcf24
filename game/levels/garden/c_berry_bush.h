#pragma once
// The berry bush: the child picks the berries one by one and eats them; afterwards they grow
// back one by one. A berry is there while its x scale is above 0 (fully grown at 1), so one that
// is still growing is picked too.

#include <vector>

#include "engine/anim/animation_curve.h"
#include "game/levels/garden/c_garden_items.h"

namespace game {

class C_BerryBush : public C_GardenItems {
 public:
  void Load(const engine::FieldReader& fields) override;

  void f_Init() override;
  engine::Routine IEWork() override;
  engine::Routine IEWait() override;

  [[nodiscard]] const std::vector<engine::GameObject*>& Berries() const { return mt_berry; }

 private:
  std::vector<engine::GameObject*> mt_berry;
  engine::AnimationCurve ac_scale;
};

}  // namespace game
