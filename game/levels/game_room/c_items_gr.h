#pragma once
// Base of a game room toy's companion, the object that performs the toy's show: legs of movement
// along two-key curves (f_ChangePos sets a leg from the current place, IEMuve runs it at m_speed
// legs per second) and going home (f_Diactiv: routines stopped, back to the origin at scale 1).

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace game {

class C_ItemsGR : public engine::Component {
 public:
  void Load(const engine::FieldReader& fields) override;

  virtual void f_Activ() {}
  virtual void f_ChangePos(engine::Vec2 _pos, engine::Vec2 _newPos);
  virtual engine::Routine IEActiv();
  virtual void f_Diactiv();

  // The show is over: the room's toys are reset and the companions go home.
  static void f_ResetRoom();

 protected:
  // Runs one leg; _z is the depth kept during the leg. Calls f_OnLegFrame after each step.
  engine::Routine IEMuve(float _z);
  virtual void f_OnLegFrame(float _t) { (void)_t; }
  [[nodiscard]] engine::Vec2 f_Here() const;
  static void f_Silence();
  static void f_Cheer();

  engine::AnimationCurve ac_muveX = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::AnimationCurve ac_muveY = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  float m_speed = 0.5f;
};

}  // namespace game
