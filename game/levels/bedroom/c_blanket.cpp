/*
 * Moves a blanket between its places by curves and by the player's drag. f_ActivBlanket and f_Up
 * both start IEMuve, which closes the click gate, flies to place 1 or 2 and opens the gate again;
 * the touch handlers in turn check that gate before they act. The player controller is told when a
 * blanket is taken, released and used. f_Init must come first, since f_Drag needs the transform it
 * stores.
 */
#include "game/levels/bedroom/c_blanket.h"

#include "engine/anim/curve_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/field_reader.h"
#include "game/core/curve_keys.h"
#include "game/levels/bedroom/bedroom_support.h"
#include "game/players/c_player_controller.h"

namespace game {
namespace {
constexpr float kRayLength = 100.0f;
constexpr float kLift = 0.15f;   // the blanket rides above the finger; its ray starts as high again
constexpr float kFront = -7.0f;  // local depth at rest: in front of the children in their beds
}  // namespace

void C_Blanket::Load(const engine::FieldReader& fields) {
  fields.Component("ms_spriteRender", ms_spriteRender);
  ac_muveX = engine::ReadCurve(fields, "ac_muveX", ac_muveX);
  ac_muveY = engine::ReadCurve(fields, "ac_muveY", ac_muveY);
  pos = bedroom::ReadPositions(fields, "pos", 3);
  m_idBlanket = fields.Int("m_idBlanket", m_idBlanket);
}

engine::Vec3 C_Blanket::Pos(int _i) const {
  return bedroom::At(pos, _i);
}

void C_Blanket::f_Init(std::shared_ptr<const engine::Sprite> _sprite) {
  // Ends a flight left from an earlier round, which would otherwise go on moving the blanket.
  StopAllRoutines();
  m_moving = false;
  // Untouchable until it has slid to its waiting place: a blanket taken while the pajamas are
  // still being handed out would count towards the pajamas.
  f_OffOnCollider(false);
  mt_trans = &GetTransform();
  mt_trans->SetLocalPosition(Pos(0));
  if (ms_spriteRender != nullptr && _sprite) ms_spriteRender->SetSprite(std::move(_sprite));
}

void C_Blanket::f_ActivBlanket() {
  StartRoutine(IEMuve(false), "IEMuve");
}

// Both curves are aimed anew before each flight, because a dropped blanket can start from
// anywhere.
void C_Blanket::f_ChangePos(engine::Vec2 _target) {
  const engine::Vec3 p = GetTransform().LocalPosition();
  SetTwoKeys(ac_muveX, p.x, _target.x);
  SetTwoKeys(ac_muveY, p.y, _target.y);
}

engine::Routine C_Blanket::IEMuve(bool _used) {
  // The gate is shared, so another blanket that lands first can open it during this flight; with
  // its own collider off, this one still cannot be taken.
  f_OffOnCollider(false);
  bedroom::f_CloseClik();
  C_PlayerController* controller = C_PlayerController::mc_this;
  if (controller != nullptr) controller->f_BlanketWork(m_idBlanket, false);
  m_moving = true;
  engine::Transform& t = GetTransform();
  f_ChangePos(Pos(_used ? 2 : 1).XY());
  // The depth is kept during the flight and set to kFront only on arrival.
  const float z = t.LocalPosition().z;
  float step = 0;
  while (step < 1) {
    // Two units a second take the curve from 0 to 1 in half a second, for example 0.04 a frame at
    // 50 frames a second.
    step += 2.0f * engine::Time::DeltaTime();
    t.SetLocalPosition({ac_muveX.Evaluate(step), ac_muveY.Evaluate(step), z});
    co_await engine::NextFrame{};
  }
  t.SetLocalPosition({ac_muveX.Evaluate(step), ac_muveY.Evaluate(step), kFront});
  m_moving = false;
  if (_used) {
    bedroom::f_Saund(8);
    if (controller != nullptr) controller->f_BlanketUsed(m_idBlanket);
  } else {
    bedroom::f_Saund(7);
    f_OffOnCollider(true);
  }
  bedroom::f_OpenClik();
}

void C_Blanket::f_Down(engine::Vec2 _pos) {
  (void)_pos;
  if (!bedroom::f_Clik()) return;
  if (C_PlayerController* controller = C_PlayerController::mc_this) {
    controller->f_BlanketWork(m_idBlanket, true);
  }
  StopRoutine("IEMuve");
}

void C_Blanket::f_Drag(engine::Vec2 _pos) {
  if (!bedroom::f_Clik() || mt_trans == nullptr) return;
  mt_trans->SetPosition({_pos.x, _pos.y + kLift, 0});
}

void C_Blanket::f_Up(engine::Vec2 _pos) {
  (void)_pos;
  if (!bedroom::f_Clik()) return;
  // f_Ray runs before the routine starts, so it tests the place where the blanket was dropped.
  StartRoutine(IEMuve(f_Ray()), "IEMuve");
}

bool C_Blanket::f_Ray() const {
  const engine::Vec3 p = GetTransform().Position();
  // With the finger at y 1 the blanket is at 1.15 and the ray starts at 1.3. The tag alone decides
  // here; the blanket's id went to the controller in f_Down.
  const auto hit = engine::Physics::Raycast({p.x, p.y + kLift, p.z}, {0, 0, 1}, kRayLength);
  return hit && hit->object != nullptr && hit->object->CompareTag("Player");
}

void C_Blanket::f_DiactivBlanket() {
  StartRoutine(IEDiactiv(), "IEDiactiv");
}

engine::Routine C_Blanket::IEDiactiv() {
  engine::Transform& t = GetTransform();
  const engine::Vec3 p = t.LocalPosition();
  // Only the height changes: x and z stay as they were while y runs to -2 in half a second.
  f_ChangePos({p.x, -2});
  float step = 0;
  while (step < 1) {
    step += 2.0f * engine::Time::DeltaTime();
    t.SetLocalPosition({p.x, ac_muveY.Evaluate(step), p.z});
    co_await engine::NextFrame{};
  }
}

}  // namespace game
