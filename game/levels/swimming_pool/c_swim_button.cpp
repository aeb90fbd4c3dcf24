/*
 * Turns holding the button into a swim power between 0 and 1. The touch callbacks record the press
 * in m_work, and Update does the arithmetic and passes the power to the speed bar and the level.
 * f_Init parks the button hidden, f_Activ shows it and slides it in, and f_Diactiv slides it out
 * before it is hidden. Both slides are one routine, whose handle m_muve also tells IsReady whether
 * the button is at rest.
 */
#include "game/levels/swimming_pool/c_swim_button.h"

#include <algorithm>

#include "engine/anim/curve_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_help.h"
#include "game/core/c_saund_controller.h"
#include "game/core/c_ui.h"
#include "game/core/curve_keys.h"
#include "game/core/e_buttons.h"
#include "game/levels/swimming_pool/c_mg_swimming_pool.h"
#include "game/levels/swimming_pool/c_progress_swim.h"

namespace game {
namespace {
bool GateOpen() {
  return C_UI::mc_this != nullptr && C_UI::mc_this->m_clik;
}
}  // namespace

void C_SwimButton::Load(const engine::FieldReader& fields) {
  fields.Component("c_swimmingPool", c_swimmingPool);
  fields.Component("c_progressSwim", c_progressSwim);
  ac_muve = engine::ReadCurve(fields, "ac_muve", ac_muve);
  m_pos = fields.Vector2("m_pos", m_pos);
}

bool C_SwimButton::IsShown() const {
  return Object().IsActiveSelf();
}

bool C_SwimButton::IsReady() const {
  return IsShown() && !IsRoutineRunning(m_muve);
}

void C_SwimButton::f_SetX(float _x) {
  engine::Transform& t = GetTransform();
  const engine::Vec3 p = t.LocalPosition();
  t.SetLocalPosition({_x, p.y, p.z});
}

void C_SwimButton::f_Init() {
  StopAllRoutines();
  m_muve = {};
  m_time = 0;
  m_work = false;
  m_help = false;
  m_idle = 0;
  f_SetX(m_pos.x);
  GetTransform().SetLocalScale({1, 1, 1});
  Object().SetActive(false);
}

void C_SwimButton::f_Activ() {
  GetTransform().SetLocalScale({1, 1, 1});
  Object().SetActive(true);
  StopRoutine(m_muve);
  m_muve = StartRoutine(IEMuve(true), "IEMuve");
}

void C_SwimButton::f_Diactiv() {
  if (!IsShown()) return;
  StopRoutine(m_muve);
  m_muve = StartRoutine(IEMuve(false), "IEMuve");
}

// The first key is the current x, so a slide that replaces another carries on from where that one
// stopped. At 1.5 per second it lasts about two thirds of a second.
engine::Routine C_SwimButton::IEMuve(bool _activ) {
  m_work = false;
  GetTransform().SetLocalScale({1, 1, 1});
  SetTwoKeys(ac_muve, GetTransform().LocalPosition().x, _activ ? m_pos.y : m_pos.x);
  float t = 0;
  while (t < 1) {
    t += 1.5f * engine::Time::DeltaTime();
    f_SetX(ac_muve.Evaluate(t));
    co_await engine::NextFrame{};
  }
  if (_activ) {
    m_time = 0;
    m_help = true;
    if (C_Help::mc_this != nullptr) C_Help::mc_this->f_Help(GetTransform().Position().XY());
  } else {
    Object().SetActive(false);
  }
}

void C_SwimButton::f_Down(engine::Vec2 _pos) {
  (void)_pos;
  if (!GateOpen()) return;
  GetTransform().SetLocalScale({0.9f, 0.9f, 1});
  m_work = true;
  if (C_SaundController::mc_this != nullptr) C_SaundController::mc_this->f_Clik(E_Buttons::swim);
}

void C_SwimButton::f_Up(engine::Vec2 _pos) {
  (void)_pos;
  if (!GateOpen()) return;
  m_work = false;
  GetTransform().SetLocalScale({1, 1, 1});
}

void C_SwimButton::f_HelpAgain(float _dt) {
  const engine::Input* input = engine::Input::CurrentOrNull();
  C_Help* help = C_Help::mc_this;
  // Each of these restarts the wait, so the hand returns only after kHelpAgain unbroken seconds
  // without them. m_help stays false until the slide in has finished and given the first hint.
  if (!m_help || m_work || !IsReady() || !GateOpen() || help == nullptr || help->Work() ||
      (input != nullptr && input->PointerDown())) {
    m_idle = 0;
    return;
  }
  m_idle += _dt;
  if (m_idle < kHelpAgain) return;
  m_idle = 0;
  help->f_Help(GetTransform().Position().XY());
}

void C_SwimButton::Update() {
  const float dt = engine::Time::DeltaTime();
  f_HelpAgain(dt);
  // Held for half a second from empty, m_time reaches 0.5 and the bar gets a count of 4.5; fading
  // from there to nothing takes 5 s.
  if (m_work) {
    if (m_time < 1) m_time += dt;
    m_time = std::min(m_time, 1.0f);
  } else if (m_time > 0) {
    // Released power fades to nothing and stops there.
    m_time = std::max(0.0f, m_time - 0.1f * dt);
  } else {
    // The frame on which the fade reaches 0 still makes the calls below, so after a fade the bar
    // and the level have already received zero.
    return;
  }
  if (c_progressSwim != nullptr) c_progressSwim->f_Count(m_time * 9);
  if (c_swimmingPool != nullptr) c_swimmingPool->f_SpeedSwim(m_time);
}

}  // namespace game
