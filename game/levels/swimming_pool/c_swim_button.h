#pragma once
// The swim button of the race. Held down, it builds the swim power m_time up to 1 within a second;
// let go, the power fades by a tenth per second. Every frame with a press or power left, the
// speed bar shows the power and the level turns it into the child's swimmer's pace. The power
// never leaves 0..1, so a released button never drives the swimmer backwards.
//
// It slides in along local x from m_pos.x (hidden) to m_pos.y (shown) when the race begins, and
// the hint hand taps it; it slides out when the child's swimmer arrives. While it waits for a
// press, the hand comes back to tap it after kHelpAgain seconds without any touch.

#include "engine/anim/animation_curve.h"
#include "engine/core/vec.h"
#include "game/core/c_touch.h"

namespace game {

class C_MG_SwimmingPool;
class C_ProgressSwim;

class C_SwimButton : public C_Touch {
 public:
  static constexpr float kHelpAgain = 5.0f;

  void Load(const engine::FieldReader& fields) override;
  void Update() override;

  // No power, not pressed, at the hidden x, hidden.
  void f_Init();
  void f_Activ();
  void f_Diactiv();
  void f_Down(engine::Vec2 _pos) override;
  void f_Up(engine::Vec2 _pos) override;

  [[nodiscard]] float Power() const { return m_time; }
  [[nodiscard]] bool IsPressed() const { return m_work; }
  [[nodiscard]] bool HasHelped() const { return m_help; }
  [[nodiscard]] bool IsShown() const;
  // Shown and not sliding: where a finger finds it.
  [[nodiscard]] bool IsReady() const;

 private:
  void f_HelpAgain(float _dt);
  engine::Routine IEMuve(bool _activ);
  void f_SetX(float _x);

  C_MG_SwimmingPool* c_swimmingPool = nullptr;
  C_ProgressSwim* c_progressSwim = nullptr;
  engine::AnimationCurve ac_muve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::Vec2 m_pos{};
  float m_time = 0;
  bool m_work = false;
  bool m_help = false;  // the hint has tapped the button on this visit
  float m_idle = 0;     // seconds shown without a touch
  engine::RoutineHandle m_muve;
};

}  // namespace game
