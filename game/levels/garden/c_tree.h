#pragma once
// The apple tree: after a moment the child picks the apples one by one into the box beside the
// tree, whose heap rises by 0.02 per apple place (never above full, local y 0); afterwards the
// apples grow back one by one and the heap sinks back to empty (local y -0.1) over ten seconds.

#include <vector>

#include "engine/anim/animation_curve.h"
#include "game/levels/garden/c_garden_items.h"

namespace game {

class C_Tree : public C_GardenItems {
 public:
  void Load(const engine::FieldReader& fields) override;

  void f_Init() override;
  engine::Routine IEWork() override;
  engine::Routine IEWait() override;

  [[nodiscard]] const std::vector<engine::GameObject*>& Apples() const { return mt_apple; }
  [[nodiscard]] engine::GameObject* AppleBox() const { return mt_appleBox; }

  static constexpr float kBoxEmpty = -0.1f;
  static constexpr float kBoxFull = 0.0f;

 private:
  void f_RaiseBox();

  std::vector<engine::GameObject*> mt_apple;
  engine::AnimationCurve ac_scale;
  engine::GameObject* mt_appleBox = nullptr;
};

}  // namespace game
