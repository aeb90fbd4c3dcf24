#pragma once
// One in-game button: slides in from the screen's edge along one axis, breathes while it waits
// (the play button), bounces when pressed and then hands its action to C_UI. A press while the
// click gate is closed does nothing; a press closes the gate.

#include "engine/anim/animation_curve.h"
#include "engine/core/vec.h"
#include "game/core/c_touch.h"
#include "game/core/e_buttons.h"

namespace game {

class C_Button : public C_Touch {
 public:
  void Load(const engine::FieldReader& fields) override;

  void f_Init();
  void f_Activ();
  void f_Diactiv();
  void f_Down(engine::Vec2 _pos) override;
  void f_StartWait();

  [[nodiscard]] E_Buttons Enum() const { return e_enum; }
  // Shown and not on its way out: what a finger can press.
  [[nodiscard]] bool IsShown() const;
  [[nodiscard]] bool IsVertical() const;

 private:
  engine::Routine IEMuve(bool _activ);
  engine::Routine IEClik();
  engine::Routine IEWait();
  [[nodiscard]] float f_Axis() const;
  void f_SetAxis(float _value);
  void f_StopAll();

  E_Buttons e_enum = E_Buttons::quit;
  engine::AnimationCurve ac_muve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::Vec2 m_pos{};
  bool m_leaving = false;
  bool m_pressing = false;  // a change button bouncing towards its change
};

}  // namespace game
