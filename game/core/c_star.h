#pragma once
// One star of the progress bar's pool: pops out at a finished task, spins, flies into the bar
// (the origin of its parent) and tells the bar when it has arrived, then returns to the pool.

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class C_Star : public engine::Component {
 public:
  void Load(const engine::FieldReader& fields) override;

  void f_Init();
  void f_Activ(engine::Vec2 _pos);
  void f_MuveCurves(engine::Vec2 _posStart, engine::Vec2 _posDone);

  [[nodiscard]] bool IsFree() const;

 private:
  engine::Routine IEMuve();
  void f_Emission(bool _on);

  engine::AnimationCurve ac_muveX = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::AnimationCurve ac_muveY = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::AnimationCurve ac_scale = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::ParticleSystem* mp_particle = nullptr;
};

}  // namespace game
