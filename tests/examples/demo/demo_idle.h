#pragma once
// Idle motion written as a routine: turns at a steady rate, and sways and breathes along curves
// (the sun turns, clouds drift, the toy breathes).

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace app {

class DemoIdle : public engine::Component {
 public:
  void Load(const engine::FieldReader& fields) override;
  void OnEnable() override;

 private:
  engine::Routine IEIdle();

  float m_turnSpeed = 0.0f;  // degrees per second
  engine::Vec2 m_sway{};     // amplitude in world units
  float m_period = 4.0f;     // seconds for one sway there and back
  float m_breathe = 0.0f;    // scale amplitude
  engine::AnimationCurve m_ease = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::Vec3 m_home{};
  engine::Vec3 m_scale{1, 1, 1};
};

}  // namespace app
