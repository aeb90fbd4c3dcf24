/*
 * Carries a swim ring from popping up to being worn, either by its own flight or by the player's
 * drag. f_Init must run first, because it sets the character id that picks the sprite, the worn
 * picture and the only child who may take the ring. IEActiv grows the ring and then branches on
 * whether it has a collider. A drag ends in f_Ray, which either puts the ring on and reports it to
 * the player controller or starts the flight home. The shared click gate in C_UI guards the touch
 * handlers.
 */
#include "game/levels/swimming_pool/c_lifebouys.h"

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
#include "game/core/c_help.h"
#include "game/core/c_saund_controller.h"
#include "game/core/c_ui.h"
#include "game/core/curve_keys.h"
#include "game/players/c_player.h"
#include "game/players/c_player_controller.h"

namespace game {
namespace {
constexpr float kDragZ = -4.0f;  // a dragged ring passes in front of everything in the pool
constexpr int kReturned = 1;     // "Saund/Choise/ScaleButtonPlayer"
constexpr int kPicked = 11;      // "Saund/SwimmingPool/ClikLifebouys"
constexpr int kStart = 12;       // "Saund/SwimmingPool/Start"

bool GateOpen() {
  return C_UI::mc_this != nullptr && C_UI::mc_this->m_clik;
}
void PlayOther(int _id) {
  if (C_SaundController::mc_this != nullptr) C_SaundController::mc_this->f_PlayOtherSaund(_id);
}
}  // namespace

void C_Lifebouys::Load(const engine::FieldReader& fields) {
  fields.Object("mt_trans", mt_trans);
  fields.Component("ms_spriteRender", ms_spriteRender);
  for (const std::string& path : fields.Strings("ms_sprite"))
    ms_sprite.push_back(engine::Sprites::Load(path));
  fields.Objects("mg_circlesPlayer", mg_circlesPlayer);
  ac_muveX = engine::ReadCurve(fields, "ac_muveX", ac_muveX);
  ac_muveY = engine::ReadCurve(fields, "ac_muveY", ac_muveY);
  ac_scale = engine::ReadCurve(fields, "ac_scale", ac_scale);
  mv_startPos = fields.Vector3("mv_startPos", mv_startPos);
  mv_donePos = fields.Vector3("mv_donePos", mv_donePos);
}

engine::Transform& C_Lifebouys::f_Trans() const {
  return mt_trans != nullptr ? mt_trans->GetTransform() : GetTransform();
}

bool C_Lifebouys::IsWorn() const {
  // The id is stored unchecked by f_Init, so it is tested against the list wherever it is used as
  // an index.
  if (m_id < 0 || m_id >= static_cast<int>(mg_circlesPlayer.size())) return false;
  const engine::GameObject* worn = mg_circlesPlayer[static_cast<std::size_t>(m_id)];
  return worn != nullptr && worn->IsActiveSelf();
}

void C_Lifebouys::f_Init(int _id) {
  // Stops a flight from an earlier round before the position is reset, or it would move the ring
  // away again.
  StopAllRoutines();
  m_return = {};
  for (engine::GameObject* worn : mg_circlesPlayer) {
    if (worn != nullptr) worn->SetActive(false);
  }
  m_id = _id;
  f_Trans().SetLocalPosition(mv_startPos);
  // Scale 0 keeps the ring unseen until IEActiv grows it.
  f_Trans().SetLocalScale({0, 0, 1});
  if (Collider() != nullptr) f_OffOnCollider(false);
  // An id without a picture only logs a warning: the ring keeps its previous sprite and still
  // takes part.
  if (m_id >= 0 && m_id < static_cast<int>(ms_sprite.size()) && ms_spriteRender != nullptr) {
    ms_spriteRender->SetSprite(ms_sprite[static_cast<std::size_t>(m_id)]);
  } else {
    engine::Log::Warning("game", "C_Lifebouys: no ring picture for character %d", m_id);
  }
  // A ring that was worn in an earlier round has switched its object off, so it has to be switched
  // on again.
  Object().SetActive(true);
}

engine::Routine C_Lifebouys::IEFly(engine::Vec3 _to, float _speed) {
  engine::Transform& t = f_Trans();
  const engine::Vec3 from = t.LocalPosition();
  SetTwoKeys(ac_muveX, from.x, _to.x);
  SetTwoKeys(ac_muveY, from.y, _to.y);
  float step = 0;
  while (step < 1) {
    // The speed is in flights per second: 2 takes half a second and 3 a third, whatever the
    // distance.
    step += _speed * engine::Time::DeltaTime();
    // Only x and y follow the curves; z stays as it was at take-off.
    t.SetLocalPosition({ac_muveX.Evaluate(step), ac_muveY.Evaluate(step), from.z});
    co_await engine::NextFrame{};
  }
}

void C_Lifebouys::f_Wear() {
  if (m_id >= 0 && m_id < static_cast<int>(mg_circlesPlayer.size()) &&
      mg_circlesPlayer[static_cast<std::size_t>(m_id)] != nullptr) {
    mg_circlesPlayer[static_cast<std::size_t>(m_id)]->SetActive(true);
  }
}

engine::Routine C_Lifebouys::IEActiv() {
  engine::Transform& t = f_Trans();
  float step = 0;
  while (step < 1) {
    step += 2 * engine::Time::DeltaTime();
    const float s = ac_scale.Evaluate(step);
    t.SetLocalScale({s, s, 1});
    co_await engine::NextFrame{};
  }
  // Without a collider the ring cannot be dragged, so it flies to mv_donePos and reports itself
  // just as a successful drop does.
  if (Collider() == nullptr) {
    co_await StartRoutine(IEFly(mv_donePos, 2), "IEFly");
    f_Wear();
    if (C_PlayerController::mc_this != nullptr) C_PlayerController::mc_this->f_AddLifbouys(m_id);
    Object().SetActive(false);
    co_return;
  }
  if (C_Help::mc_this != nullptr && C_PlayerController::mc_this != nullptr) {
    C_Help::mc_this->f_HelpMuve(t.Position().XY(),
                                C_PlayerController::mc_this->f_GetPlayerVector(0));
  }
  // Switched on only now, so the ring cannot be grabbed while it is still growing.
  f_OffOnCollider(true);
}

void C_Lifebouys::f_Down(engine::Vec2 _pos) {
  (void)_pos;
  if (!GateOpen()) return;
  PlayOther(kPicked);
}

void C_Lifebouys::f_Drag(engine::Vec2 _pos) {
  if (!GateOpen()) return;
  // The ring is moved in world space, as the finger position is, and not relative to its parent.
  f_Trans().SetPosition({_pos.x, _pos.y, kDragZ});
}

void C_Lifebouys::f_Up(engine::Vec2 _pos) {
  (void)_pos;
  if (!GateOpen()) return;
  f_Ray();
}

void C_Lifebouys::f_Ray() {
  // A dragged ring sits at z -4, so the ray covers z from -4 to 36 behind it. A hit counts only if
  // the object has the Player tag and a C_Player.
  const auto hit = engine::Physics::Raycast(f_Trans().Position(), {0, 0, 1}, 40.0f);
  const C_Player* child = hit && hit->object != nullptr && hit->object->CompareTag("Player")
                              ? hit->object->GetComponent<C_Player>()
                              : nullptr;
  // Only the ring's own child takes it; another child hands it back like the water does.
  if (child == nullptr || child->m_usedPlayer != m_id) {
    // Ends an earlier flight home first, so that two of them never move the ring at once.
    StopRoutine(m_return);
    m_return = StartRoutine(IEReturn(), "IEReturn");
    return;
  }
  // Worn from now on, as the rings that found their children by themselves.
  f_Wear();
  if (C_PlayerController::mc_this != nullptr) C_PlayerController::mc_this->f_AddLifbouys(m_id);
  PlayOther(kStart);
  Object().SetActive(false);
}

engine::Routine C_Lifebouys::IEReturn() {
  // With the gate shut, f_Down, f_Drag and f_Up do nothing, so the finger cannot pull the ring out
  // of its flight. The gate opens again once the ring is home.
  if (C_UI::mc_this != nullptr) C_UI::mc_this->m_clik = false;
  co_await StartRoutine(IEFly(mv_startPos, 3), "IEFly");
  if (C_UI::mc_this != nullptr) C_UI::mc_this->f_OpenClik();
  PlayOther(kReturned);
}

}  // namespace game
