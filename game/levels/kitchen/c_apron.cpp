/*
 * Carries one apron from its pop-up to the child it belongs to. f_Init must come before f_Activ:
 * the first resets picture, place and size, the second shows the apron and grows it. On release,
 * f_Ray decides between handing the apron over and flying it home. The child id in m_id selects
 * the picture, the child accepted by the drop and the apron that is reported.
 */
#include "game/levels/kitchen/c_apron.h"

#include "engine/anim/curve_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_game_mananger.h"
#include "game/core/c_saund_controller.h"
#include "game/levels/kitchen/c_mg_kitchen.h"
#include "game/levels/kitchen/kitchen_moves.h"
#include "game/players/c_player_controller.h"

namespace game {
void C_Apron::Load(const engine::FieldReader& fields) {
  fields.Component("ms_spriteRender", ms_spriteRender);
  for (const std::string& path : fields.Strings("ms_sprite"))
    ms_sprite.push_back(engine::Sprites::Load(path));
  fields.Object("mt_trans", mt_trans);
  ac_muveX = engine::ReadCurve(fields, "ac_muveX", ac_muveX);
  ac_muveY = engine::ReadCurve(fields, "ac_muveY", ac_muveY);
  ac_scale = engine::ReadCurve(fields, "ac_scale", ac_scale);
  m_startPos = f_ReadPoint(fields, "m_startPos", m_startPos);
}

// Movement and scale go to mt_trans when there is one, while showing and hiding act on the apron's
// own object.
engine::Transform& C_Apron::f_Trans() const {
  return mt_trans != nullptr ? mt_trans->GetTransform() : GetTransform();
}

bool C_Apron::IsShown() const {
  return Object().IsActiveSelf();
}

// Before the first missed drop the handle is empty, hence the validity check.
bool C_Apron::IsReturning() const {
  return m_return.IsValid() && IsRoutineRunning(m_return);
}

void C_Apron::f_Init(int _id) {
  StopAllRoutines();
  m_id = _id;
  // A bad id is only logged and the old picture stays, but the reset below still runs.
  if (_id < 0 || _id >= static_cast<int>(ms_sprite.size())) {
    engine::Log::Warning("game", "C_Apron: no apron for child %d", _id);
  } else if (ms_spriteRender != nullptr) {
    ms_spriteRender->SetSprite(ms_sprite[static_cast<std::size_t>(_id)]);
  }
  f_Trans().SetLocalScale({0, 0, 1});
  f_Trans().SetLocalPosition({m_startPos.x, m_startPos.y, 0});
  f_OffOnCollider(false);
}

void C_Apron::f_Activ() {
  Object().SetActive(true);
  StartRoutine(IEActiv(), "IEActiv");
}

// Grows in 0.4 seconds, at 2.5 per second. The apron can be touched only afterwards, and the exact
// size is set because the last step may pass 1.
engine::Routine C_Apron::IEActiv() {
  float t = 0;
  while (t < 1) {
    t += 2.5f * engine::Time::DeltaTime();
    const float s = ac_scale.Evaluate(t);
    f_Trans().SetLocalScale({s, s, 1});
    co_await engine::NextFrame{};
  }
  f_OffOnCollider(true);
  f_Trans().SetLocalScale({1, 1, 1});
}

void C_Apron::f_Down(engine::Vec2 _pos) {
  (void)_pos;
  if (!f_GateOpen()) return;
  if (C_SaundController::mc_this != nullptr) C_SaundController::mc_this->f_PlayOtherSaund(11);
}

void C_Apron::f_Drag(engine::Vec2 _pos) {
  if (!f_GateOpen()) return;
  f_Trans().SetPosition({_pos.x, _pos.y, -2});
}

void C_Apron::f_Up(engine::Vec2 _pos) {
  (void)_pos;
  if (!f_GateOpen()) return;
  // Null covers both a miss and the wrong child; either way the apron flies home.
  if (f_Ray() != nullptr) {
    // Hidden first: the count it adds may end the dressing.
    Object().SetActive(false);
    if (C_PlayerController::mc_this != nullptr) C_PlayerController::mc_this->f_AddApron(m_id);
    if (C_GameMananger::mc_this != nullptr) {
      // In a level other than the kitchen the cast gives null and this step is skipped. The range
      // check is needed because f_Init keeps even an id without a picture.
      if (auto* kitchen = dynamic_cast<C_MG_Kitchen*>(C_GameMananger::mc_this->c_usedLevel);
          kitchen != nullptr && m_id >= 0 && m_id < static_cast<int>(ms_sprite.size())) {
        kitchen->f_WearApron(m_id, ms_sprite[static_cast<std::size_t>(m_id)]);
      }
    }
    return;
  }
  m_return = StartRoutine(IEReturn(), "IEReturn");
}

C_Player* C_Apron::f_Ray() const {
  return f_RayOwner(f_Trans().Position(), m_id);
}

// The flight keeps the z left by the drag. Awaiting it keeps m_return running until the landing,
// which is what IsReturning reports.
engine::Routine C_Apron::IEReturn() {
  engine::Transform& t = f_Trans();
  co_await StartRoutine(IEFlyHome(t, ac_muveX, ac_muveY, m_startPos, t.LocalPosition().z));
}

}  // namespace game
