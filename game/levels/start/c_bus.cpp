/*
 * Drives one transform along x with a shared coroutine and arranges smoke, engine sound, door and
 * player controller calls around each drive. f_Init or f_InitFinal parks the bus by setting
 * m_parkedX, and Update then holds it out of view frame by frame. A drive routine has to zero that
 * field first, since from then on IEDrive owns the position. IEActiv does a whole visit, in and
 * out again, while the ride home is split into IEActivFinal and IEDiactivFinal so that the caller
 * decides how long the bus stands.
 */
#include "game/levels/start/c_bus.h"

#include <algorithm>

#include "engine/anim/curve_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_saund_controller.h"
#include "game/core/curve_keys.h"
#include "game/players/c_player_controller.h"

namespace game {

void C_Bus::Load(const engine::FieldReader& fields) {
  fields.Component("mp_particle", mp_particle);
  fields.Object("mt_trans", mt_trans);
  fields.Object("mt_leftWheel", mt_leftWheel);
  fields.Object("mt_rightWheel", mt_rightWheel);
  fields.Object("mt_bus", mt_bus);
  fields.Object("mt_shadow", mt_shadow);
  fields.Object("mg_door", mg_door);
  ac_scaleShadow = engine::ReadCurve(fields, "ac_scaleShadow", ac_scaleShadow);
  ac_muveBusUpDown = engine::ReadCurve(fields, "ac_muveBusUpDown", ac_muveBusUpDown);
  ac_muveBus = engine::ReadCurve(fields, "ac_muveBus", ac_muveBus);
  m_speed = fields.Float("m_speed", m_speed);
  // With a speed of zero or less, step would never reach 1 and IEDrive would never finish.
  if (m_speed <= 0) m_speed = 0.4f;
}

void C_Bus::f_Smoke(bool _on) {
  if (mp_particle == nullptr) return;
  mp_particle->Emission().enabled = _on;
  if (_on && !mp_particle->IsPlaying()) mp_particle->Play();
}

void C_Bus::f_Saund(bool _on) {
  if (C_SaundController::mc_this != nullptr)
    C_SaundController::mc_this->f_PlayOtherSaundLoop(12, _on);
}

float C_Bus::f_OutOfView(float _x) {
  // Half the body and its smoke: beyond this from the edge nothing of the bus shows.
  constexpr float kHalfLength = 1.15f;
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return _x;
  const float cx = camera->GetTransform().Position().x;
  const float reach = camera->ViewSize().x * 0.5f + kHalfLength;
  // The sign of _x picks the side. With the camera at x 0 and a view 4 wide, reach is 2 + 1.15 =
  // 3.15, so 3.3 stays 3.3; a view 8 wide gives 5.15 and pushes the bus out to 5.15.
  return _x < 0 ? std::min(_x, cx - reach) : std::max(_x, cx + reach);
}

void C_Bus::Update() {
  if (m_parkedX == 0) return;
  engine::Transform& t = (mt_trans != nullptr ? mt_trans->GetTransform() : GetTransform());
  const engine::Vec3 p = t.LocalPosition();
  t.SetLocalPosition({f_OutOfView(m_parkedX), p.y, p.z});
}

void C_Bus::f_Init() {
  // A drive still running would go on writing the position and fight with the parking below.
  StopAllRoutines();
  f_Smoke(false);
  Object().SetActive(true);
  m_parkedX = 3.3f;
  // Puts the bus in place at once instead of leaving it where it was until the next frame.
  Update();
}

engine::Routine C_Bus::IEDrive(float _target) {
  engine::Transform& t = (mt_trans != nullptr ? mt_trans->GetTransform() : GetTransform());
  // The curve is rebuilt from the current x, so a drive starts wherever the bus stands.
  SetTwoKeys(ac_muveBus, t.LocalPosition().x, _target);
  float step = 0;
  while (step < 1) {
    const float dt = engine::Time::DeltaTime();
    // At the default speed of 0.4 a drive lasts 1 / 0.4 = 2.5 seconds, whatever the distance.
    step += m_speed * dt;
    const engine::Vec3 p = t.LocalPosition();
    t.SetLocalPosition({ac_muveBus.Evaluate(step), p.y, p.z});
    if (mt_bus != nullptr)
      mt_bus->GetTransform().SetLocalPosition({0, ac_muveBusUpDown.Evaluate(step), 0});
    if (mt_shadow != nullptr) {
      const float s = ac_scaleShadow.Evaluate(step);
      mt_shadow->GetTransform().SetLocalScale({s, s, 1});
    }
    for (engine::GameObject* wheel : {mt_leftWheel, mt_rightWheel}) {
      if (wheel == nullptr) continue;
      engine::Transform& w = wheel->GetTransform();
      // The turn depends on time alone, so the wheels spin alike in both directions and at any
      // m_speed.
      w.SetLocalRotation(w.LocalRotation() + 200.0f * dt);
    }
    co_await engine::NextFrame{};
  }
}

engine::Routine C_Bus::IEActiv() {
  // Must come before the drive, or Update would pull the bus back to its parking place each frame.
  m_parkedX = 0;
  f_Smoke(true);
  f_Saund(true);
  co_await StartRoutine(IEDrive(0.2f));
  f_Saund(false);
  f_Smoke(false);
  if (C_PlayerController* controller = C_PlayerController::mc_this) {
    co_await controller->StartRoutine(controller->IEOffBuss(), "IEOffBuss");
  }
  f_Saund(true);
  // Not awaited: the children are let go one second into the departure, while the bus is still
  // rolling away.
  StartRoutine(IEWait(), "IEWait");
  f_Smoke(true);
  co_await StartRoutine(IEDrive(f_OutOfView(-3.3f)));
  f_Saund(false);
  f_Smoke(false);
  Object().SetActive(false);
}

engine::Routine C_Bus::IEWait() {
  co_await engine::WaitSeconds{1.0f};
  if (C_PlayerController::mc_this != nullptr)
    C_PlayerController::mc_this->f_ActivPlayerGoToKindergarden();
}

void C_Bus::f_InitFinal() {
  f_Smoke(false);
  Object().SetActive(true);
  if (mg_door != nullptr) mg_door->SetActive(true);
  m_parkedX = -3.2f;
  Update();
}

engine::Routine C_Bus::IEActivFinal() {
  m_parkedX = 0;
  f_Smoke(true);
  f_Saund(true);
  co_await StartRoutine(IEDrive(-0.6f));
  f_Saund(false);
  f_Smoke(false);
  if (mg_door != nullptr) mg_door->SetActive(false);
}

engine::Routine C_Bus::IEDiactivFinal() {
  if (mg_door != nullptr) mg_door->SetActive(true);
  f_Smoke(true);
  f_Saund(true);
  // The exit x is worked out once, from the view as it is when the drive starts.
  co_await StartRoutine(IEDrive(f_OutOfView(3.0f)));
  f_Saund(false);
  if (C_PlayerController::mc_this != nullptr) C_PlayerController::mc_this->f_ReloadedPlayer();
  f_Smoke(false);
  Object().SetActive(false);
}

}  // namespace game
