/*
 * Slides a button between a hidden and a shown coordinate, lets it breathe while it waits, and
 * turns a press into a bounce followed by an action in C_UI. Each movement is a routine stepped
 * once per frame, and the slide, the bounce and the pulse all write the same transform, so
 * starting one usually means stopping another first. The click gate in C_UI is closed by the
 * press, and m_pressing remembers that a level change was announced there and still has to be
 * withdrawn.
 */
#include "game/core/c_button.h"

#include "engine/anim/curve_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_saund_controller.h"
#include "game/core/c_ui.h"

namespace game {

void C_Button::Load(const engine::FieldReader& fields) {
  e_enum = static_cast<E_Buttons>(fields.Int("e_enum", 0));
  ac_muve = engine::ReadCurve(fields, "ac_muve", ac_muve);
  m_pos = fields.Vector2("m_pos", m_pos);
}

bool C_Button::IsVertical() const {
  return e_enum == E_Buttons::rate || e_enum == E_Buttons::vemu || e_enum == E_Buttons::play ||
         e_enum == E_Buttons::saund;
}

bool C_Button::IsShown() const {
  return Object().IsActiveInHierarchy() && !m_leaving;
}

float C_Button::f_Axis() const {
  const engine::Vec3 p = GetTransform().LocalPosition();
  return IsVertical() ? p.y : p.x;
}

void C_Button::f_SetAxis(float _value) {
  engine::Vec3 p = GetTransform().LocalPosition();
  if (IsVertical()) {
    p.y = _value;
  } else {
    p.x = _value;
  }
  p.z = 0;
  GetTransform().SetLocalPosition(p);
}

// m_pressing keeps the announcements to C_UI paired: a bounce cut short withdraws its own here,
// and one that ran to its end has already cleared the flag, so nothing is withdrawn twice.
void C_Button::f_StopAll() {
  StopAllRoutines();
  // A bounce stopped before its end carries no change any more.
  if (m_pressing && C_UI::mc_this != nullptr) C_UI::mc_this->f_PressChange(false);
  m_pressing = false;
}

void C_Button::f_Init() {
  f_StopAll();
  m_leaving = false;
  // m_pos holds two coordinates on the one axis, not a point: x is the hidden place, y the shown
  // one.
  f_SetAxis(m_pos.x);
  Object().SetActive(false);
}

void C_Button::f_Activ() {
  Object().SetActive(true);
  GetTransform().SetLocalScale({1, 1, 1});
  m_leaving = false;
  f_StopAll();
  StartRoutine(IEMuve(true), "IEMuve");
}

void C_Button::f_Diactiv() {
  if (!Object().IsActiveInHierarchy()) return;
  // The pulse, a slide in and a bounce all stop: a hidden button never acts late.
  f_StopAll();
  m_leaving = true;
  StartRoutine(IEMuve(false), "IEMuve");
}

void C_Button::f_StartWait() {
  StopRoutine("IEWait");
  StartRoutine(IEWait(), "IEWait");
}

void C_Button::f_Down(engine::Vec2 _pos) {
  (void)_pos;
  if (C_UI::mc_this == nullptr || !C_UI::mc_this->m_clik || m_leaving) return;
  StartRoutine(IEClik(), "IEClik");
}

// Starts from where the button is now, so a slide out that interrupts a slide in turns round
// without a jump. At 1.5 steps a second it lasts about two thirds of a second. From -6 to -4, a
// curve value of 0.5 puts it at -5.
engine::Routine C_Button::IEMuve(bool _activ) {
  engine::AnimationCurve curve = ac_muve;
  const float from = f_Axis();
  const float to = _activ ? m_pos.y : m_pos.x;
  float step = 0;
  while (step < 1) {
    step += 1.5f * engine::Time::DeltaTime();
    f_SetAxis(from + (to - from) * curve.Evaluate(std::min(step, 1.0f)));
    co_await engine::NextFrame{};
  }
  if (_activ) {
    if (e_enum == E_Buttons::play) StartRoutine(IEWait(), "IEWait");
  } else {
    // The flag falls only once the slide is over; until then f_Down and IsShown treat the button
    // as gone.
    m_leaving = false;
    Object().SetActive(false);
  }
}

engine::Routine C_Button::IEClik() {
  if (C_SaundController::mc_this != nullptr) C_SaundController::mc_this->f_Clik(e_enum);
  // The pulse writes the scale too and would fight the bounce.
  StopRoutine("IEWait");
  C_UI* ui = C_UI::mc_this;
  // A button that changes the level holds the gate from its press: nothing may reopen it while
  // it bounces, before the change itself begins.
  const bool change =
      e_enum == E_Buttons::play || e_enum == E_Buttons::back || e_enum == E_Buttons::next;
  if (change) {
    ui->f_HoldClik();
    ui->f_PressChange(true);
    m_pressing = true;
  } else {
    ui->m_clik = false;
  }
  float step = 0;
  while (step < 1) {
    step += 1.5f * engine::Time::DeltaTime();
    const float s = ui->ac_clik.Evaluate(std::min(step, 1.0f));
    GetTransform().SetLocalScale({s, s, 1});
    co_await engine::NextFrame{};
  }
  GetTransform().SetLocalScale({1, 1, 1});
  if (change) ui->f_PressChange(false);
  m_pressing = false;
  ui->f_Clik(e_enum);
}

// Runs until stopped, at 0.1 of scale a second: 0.3 seconds from 1 down to 0.97, then 0.6 seconds
// for each swing between 0.97 and 1.03.
engine::Routine C_Button::IEWait() {
  for (;;) {
    while (GetTransform().LocalScale().x > 0.97f) {
      const float s = GetTransform().LocalScale().x - 0.1f * engine::Time::DeltaTime();
      GetTransform().SetLocalScale({s, s, 1});
      co_await engine::NextFrame{};
    }
    while (GetTransform().LocalScale().x < 1.03f) {
      const float s = GetTransform().LocalScale().x + 0.1f * engine::Time::DeltaTime();
      GetTransform().SetLocalScale({s, s, 1});
      co_await engine::NextFrame{};
    }
  }
}

}  // namespace game
