/*
 * Shows a pointing hand at once, starts its gesture two seconds later and repeats it until
 * f_OffHelp. f_Help and f_HelpMuve both set m_work, place the hand and start IEWait, which hands
 * over to one of two endless routines built around IEPress. m_work covers the wait as well as the
 * gesture. f_OffHelp is the way out: it stops the routines, clears m_work and hides the hand, and
 * Update calls it on a pointer press.
 */
#include "game/core/c_help.h"

#include "engine/anim/curve_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_saund_controller.h"
#include "game/core/curve_keys.h"

namespace game {
namespace {
// The fingertip sits this far up and to the left of the hand's pivot.
constexpr engine::Vec2 kTip{0.3f, -0.3f};
}  // namespace

void C_Help::Load(const engine::FieldReader& fields) {
  fields.Object("mt_trans", mt_trans);
  fields.Component("ms_spriteRender", ms_spriteRender);
  const auto sprites = fields.Strings("ms_sprite");
  for (std::size_t i = 0; i < sprites.size() && i < 2; ++i)
    ms_sprite[i] = engine::Sprites::Load(sprites[i]);
  fields.Object("mg_particle", mg_particle);
  ac_rotate = engine::ReadCurve(fields, "ac_rotate", ac_rotate);
  ac_muveX = engine::ReadCurve(fields, "ac_muveX", ac_muveX);
  ac_muveY = engine::ReadCurve(fields, "ac_muveY", ac_muveY);
}

C_Help::~C_Help() {
  if (mc_this == this) mc_this = nullptr;
}

void C_Help::f_Show(bool _show) {
  if (mt_trans != nullptr) mt_trans->SetActive(_show);
}

// _id must be 0 or 1, the size of ms_sprite: 0 is the hand at rest, 1 the hand pressing.
void C_Help::f_Picture(int _id) {
  if (ms_spriteRender != nullptr && ms_sprite[_id]) ms_spriteRender->SetSprite(ms_sprite[_id]);
}

void C_Help::f_Init() {
  if (mc_this == nullptr) mc_this = this;
  f_OffHelp();
}

void C_Help::f_OffHelp() {
  // The gesture routines loop forever, so this stop is what ends them; without it the hidden hand
  // would go on asking for its sound.
  StopAllRoutines();
  m_work = false;
  if (mt_trans != nullptr) {
    const float z = mt_trans->GetTransform().Position().z;
    mt_trans->GetTransform().SetPosition({0, -2, z});
  }
  f_Show(false);
}

void C_Help::f_Help(engine::Vec2 _pos) {
  if (m_work) return;
  m_work = true;
  m_sartPos = _pos;
  if (mg_particle != nullptr) mg_particle->SetActive(false);
  f_Show(true);
  f_Pos();
  StartRoutine(IEWait(true), "IEWait");
}

void C_Help::f_HelpMuve(engine::Vec2 _startPos, engine::Vec2 _donePos) {
  if (m_work) return;
  m_sartPos = _startPos;
  m_work = true;
  // The curves hold pivot positions, so both ends get the fingertip offset: a start of (1, 2) puts
  // the pivot at (1.3, 1.7).
  SetTwoKeys(ac_muveX, _startPos.x + kTip.x, _donePos.x + kTip.x);
  SetTwoKeys(ac_muveY, _startPos.y + kTip.y, _donePos.y + kTip.y);
  if (mg_particle != nullptr) mg_particle->SetActive(false);
  f_Show(true);
  f_Pos();
  StartRoutine(IEWait(false), "IEWait");
}

void C_Help::Update() {
  if (!m_work) return;
  const engine::Input* input = engine::Input::CurrentOrNull();
  if (input != nullptr && input->PointerDown()) f_OffHelp();
}

// Puts the hand back in its starting pose. The endless routines call it at the top of each round,
// which returns the hand to m_sartPos after a drag.
void C_Help::f_Pos() {
  if (mt_trans == nullptr) return;
  engine::Transform& t = mt_trans->GetTransform();
  t.SetPosition({m_sartPos.x + kTip.x, m_sartPos.y + kTip.y, t.Position().z});
  f_Picture(0);
  t.SetLocalRotation(-10);
}

engine::Routine C_Help::IEWait(bool _clik) {
  co_await engine::WaitSeconds{2.0f};
  if (_clik) {
    StartRoutine(IEHelpClik(), "IEHelpClik");
  } else {
    StartRoutine(IEHelpMuve(), "IEHelpMuve");
  }
}

// Plays ac_rotate forwards for (0, 1) and backwards for (1, 0), in about a quarter of a second.
// For (1, 0), a step of 0.25 reads the curve at 0.75.
engine::Routine C_Help::IEPress(float _from, float _to) {
  float step = 0;
  while (step < 1) {
    step += 4.0f * engine::Time::DeltaTime();
    // The last frame can overshoot 1; the limit makes the turn end exactly on _to.
    const float s = std::min(step, 1.0f);
    if (mt_trans != nullptr)
      mt_trans->GetTransform().SetLocalRotation(ac_rotate.Evaluate(_from + (_to - _from) * s));
    co_await engine::NextFrame{};
  }
}

engine::Routine C_Help::IEHelpClik() {
  for (;;) {
    f_Pos();
    co_await StartRoutine(IEPress(0, 1));
    if (C_SaundController::mc_this != nullptr) C_SaundController::mc_this->f_PlayOtherSaund(2);
    if (mg_particle != nullptr) mg_particle->SetActive(true);
    f_Picture(1);
    co_await engine::WaitSeconds{0.5f};
    f_Picture(0);
    if (mg_particle != nullptr) mg_particle->SetActive(false);
    co_await StartRoutine(IEPress(1, 0));
  }
}

engine::Routine C_Help::IEHelpMuve() {
  for (;;) {
    f_Pos();
    co_await StartRoutine(IEPress(0, 1));
    if (C_SaundController::mc_this != nullptr) C_SaundController::mc_this->f_PlayOtherSaund(2);
    if (mg_particle != nullptr) mg_particle->SetActive(true);
    f_Picture(1);
    co_await engine::WaitSeconds{0.5f};
    if (mg_particle != nullptr) mg_particle->SetActive(false);
    float step = 0;
    while (step < 1) {
      // The drag takes about one second, whatever the distance.
      step += engine::Time::DeltaTime();
      if (mt_trans != nullptr) {
        engine::Transform& t = mt_trans->GetTransform();
        const float s = std::min(step, 1.0f);
        t.SetPosition({ac_muveX.Evaluate(s), ac_muveY.Evaluate(s), t.Position().z});
      }
      co_await engine::NextFrame{};
    }
    f_Picture(0);
    co_await StartRoutine(IEPress(1, 0));
  }
}

}  // namespace game
