#pragma once
// The speed bar of the race: a track at the top of the screen whose fill is as wide as the swim
// power (f_Count from 0, empty, to 9, full). It slides in when the race starts and out when the
// child's swimmer has arrived; ac_muveProgress gives its local y from hidden (0) to shown (1).

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class C_ProgressSwim : public engine::Component {
 public:
  void Load(const engine::FieldReader& fields) override;

  // Out of view at local (0, 1.2) with an empty fill; no slide runs.
  void f_Init();
  void f_Activ();
  void f_Diactiv();
  // The fill's width: _count x 0.061 (a count below 0 is an empty fill).
  void f_Count(float _count);

  [[nodiscard]] float Width() const;
  [[nodiscard]] float LocalY() const;

 private:
  engine::Routine IEActiv();
  engine::Routine IEDiactiv();
  void f_SetY(float _y);

  engine::GameObject* mt_trans = nullptr;
  engine::SpriteRenderer* ms_progress = nullptr;
  engine::AnimationCurve ac_muveProgress = engine::AnimationCurve::EaseInOut(0, 1.2f, 1, 0.45f);
};

}  // namespace game
