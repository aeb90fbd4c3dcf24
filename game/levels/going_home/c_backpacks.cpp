/*
 * Carries one backpack from its pop-up to its owner's hands. f_Init hides it at scale 0 with the
 * collider off, and IEActiv grows it and only then lets it be touched. f_Down, f_Drag and f_Up
 * each check the shared click gate for themselves; f_Up passes to f_Ray, which either gives the
 * backpack away or starts IEReturn. During the glide back IEReturn holds the gate closed, so the
 * gate also guards against a new grab.
 */
#include "game/levels/going_home/c_backpacks.h"

#include "engine/anim/curve_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_game_mananger.h"
#include "game/core/c_saund_controller.h"
#include "game/core/c_ui.h"
#include "game/core/curve_keys.h"
#include "game/players/c_player.h"
#include "game/players/c_player_controller.h"

namespace game {
namespace {
// Without a UI the gate counts as closed, and presses are ignored.
bool GateOpen() {
  return C_UI::mc_this != nullptr && C_UI::mc_this->m_clik;
}
}  // namespace

void C_Backpacks::Load(const engine::FieldReader& fields) {
  fields.Object("mg_shadow", mg_shadow);
  fields.Object("mt_trans", mt_trans);
  fields.Component("ms_spriteRender", ms_spriteRender);
  for (const std::string& path : fields.Strings("ms_sprite"))
    ms_sprite.push_back(engine::Sprites::Load(path));
  // A wrong count is only logged; f_Init checks the index again before it uses a picture.
  if (ms_sprite.size() != 6) {
    engine::Log::Error("game", "%s: ms_sprite has %zu pictures, not 6", fields.Context().c_str(),
                       ms_sprite.size());
  }
  ac_scale = engine::ReadCurve(fields, "ac_scale", ac_scale);
  ac_muveX = engine::ReadCurve(fields, "ac_muveX", ac_muveX);
  ac_muveY = engine::ReadCurve(fields, "ac_muveY", ac_muveY);
  m_startPos = fields.Vector3("m_startPos", m_startPos);
}

// The object that is moved, scaled and hidden: mt_trans if the scene gives one, otherwise the
// component's own object.
engine::GameObject& C_Backpacks::Bag() const {
  return mt_trans != nullptr ? *mt_trans : Object();
}

bool C_Backpacks::IsShown() const {
  return Bag().IsActiveSelf();
}

bool C_Backpacks::HasShadow() const {
  return mg_shadow != nullptr && mg_shadow->IsActiveSelf();
}

void C_Backpacks::f_Init(int _idSprite) {
  // A glide cut short here never reaches its last lines, so m_returning has to be cleared by hand.
  StopAllRoutines();
  m_returning = false;
  Bag().SetActive(true);
  if (mg_shadow != nullptr) mg_shadow->SetActive(true);
  m_id = _idSprite;
  engine::Transform& t = Bag().GetTransform();
  t.SetLocalScale({0, 0, 1});
  t.SetLocalPosition(m_startPos);
  f_OffOnCollider(false);
  if (_idSprite < 0 || _idSprite >= static_cast<int>(ms_sprite.size())) {
    engine::Log::Error("game", "C_Backpacks: no picture for child %d", _idSprite);
    return;
  }
  if (ms_spriteRender != nullptr)
    ms_spriteRender->SetSprite(ms_sprite[static_cast<std::size_t>(_idSprite)]);
}

engine::Routine C_Backpacks::IEActiv() {
  engine::Transform& t = Bag().GetTransform();
  float step = 0;
  while (step < 1) {
    // The pop-up takes half a second: at 60 frames a second step grows by 1/30 per frame. The last
    // step can pass 1, hence the exact value set after the loop.
    step += 2.0f * engine::Time::DeltaTime();
    const float s = ac_scale.Evaluate(step);
    t.SetLocalScale({s, s, 1});
    co_await engine::NextFrame{};
  }
  const float s = ac_scale.Evaluate(1);
  t.SetLocalScale({s, s, 1});
  f_OffOnCollider(true);
}

void C_Backpacks::f_Down(engine::Vec2 _pos) {
  (void)_pos;
  if (!GateOpen()) return;
  if (mg_shadow != nullptr) mg_shadow->SetActive(false);
  if (C_PlayerController::mc_this != nullptr) C_PlayerController::mc_this->f_ActivBackpacks(m_id);
}

void C_Backpacks::f_Drag(engine::Vec2 _pos) {
  if (!GateOpen()) return;
  Bag().GetTransform().SetPosition({_pos.x, _pos.y, 0});
}

void C_Backpacks::f_Up(engine::Vec2 _pos) {
  (void)_pos;
  if (!GateOpen()) return;
  f_Ray();
}

void C_Backpacks::f_Ray() {
  const engine::Vec3 p = Bag().GetTransform().Position();
  const auto hit = engine::Physics::Raycast(p, {0, 0, 1}, 40.0f);
  C_Player* child = nullptr;
  if (hit && hit->object != nullptr && hit->object->CompareTag("Player"))
    child = hit->object->GetComponent<C_Player>();
  // Another child under the backpack counts as a miss, just like empty ground: only the child
  // whose m_usedPlayer equals m_id takes it.
  if (child != nullptr && child->m_usedPlayer == m_id) {
    child->f_UsedBackpacks();
    Bag().SetActive(false);
    // Pressed while the gate was closed, the backpack kept its shadow; it goes with the backpack.
    if (mg_shadow != nullptr) mg_shadow->SetActive(false);
    return;
  }
  if (C_PlayerController::mc_this != nullptr) C_PlayerController::mc_this->f_WaitEat(false, m_id);
  StartRoutine(IEReturn(), "IEReturn");
}

engine::Routine C_Backpacks::IEReturn() {
  m_returning = true;
  // Closed for the whole glide, so the backpack cannot be dragged while this routine is moving it.
  if (C_UI::mc_this != nullptr) C_UI::mc_this->m_clik = false;
  engine::Transform& t = Bag().GetTransform();
  // Start and end are both local positions, although f_Drag moves the backpack in world space;
  // mixing the two would make it jump under a moved parent.
  const engine::Vec3 from = t.LocalPosition();
  SetTwoKeys(ac_muveX, from.x, m_startPos.x);
  SetTwoKeys(ac_muveY, from.y, m_startPos.y);
  float step = 0;
  while (step < 1) {
    // A third of a second in all: at 30 frames a second step grows by 0.1 per frame.
    step += 3.0f * engine::Time::DeltaTime();
    t.SetLocalPosition({ac_muveX.Evaluate(step), ac_muveY.Evaluate(step), t.LocalPosition().z});
    co_await engine::NextFrame{};
  }
  // Removes any overshoot and restores the starting depth, which the loop leaves as the drag set
  // it.
  t.SetLocalPosition(m_startPos);
  if (mg_shadow != nullptr) mg_shadow->SetActive(true);
  if (C_SaundController::mc_this != nullptr) C_SaundController::mc_this->f_PlayOtherSaund(1);
  m_returning = false;
  if (C_UI::mc_this != nullptr) C_UI::mc_this->f_OpenClik();
}

}  // namespace game
