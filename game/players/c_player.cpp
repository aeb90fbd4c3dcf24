/*
 * Carries one child through the levels: it is placed from a level's S_PlayerStruct, dragged by a
 * finger, dropped on a target or walked back, and sent through scripted walks, meals and poses.
 * Touches pass the click gate and go to C_PlayerController, while the f_Ray methods look under the
 * child for a C_DropTarget and either hand the child over or call f_WalkBack. The walks share one
 * set of curves, so f_ChangePosMuve has to key them before a walk plays them, and a new keying
 * changes the path of a walk still running.
 */
#include "game/players/c_player.h"

#include "engine/anim/curve_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_game_mananger.h"
#include "game/core/c_level.h"
#include "game/core/c_particle.h"
#include "game/core/c_progressbar.h"
#include "game/core/c_saund_controller.h"
#include "game/core/c_touch_controller.h"
#include "game/core/c_ui.h"
#include "game/core/curve_keys.h"
#include "game/core/e_level.h"
#include "game/players/c_drop_target.h"
#include "game/players/c_player_controller.h"

namespace game {
namespace {
// Without a UI the gate counts as closed, so touches are ignored.
bool GateOpen() {
  return C_UI::mc_this != nullptr && C_UI::mc_this->m_clik;
}

// Null when there is no manager or no level in use; callers check before using it.
C_Level* RunningLevel() {
  const C_GameMananger* manager = C_GameMananger::mc_this;
  return manager != nullptr ? manager->c_usedLevel : nullptr;
}
}  // namespace

void C_Player::Load(const engine::FieldReader& fields) {
  C_PlayerAnimation::Load(fields);
  fields.Object("mg_shadow", mg_shadow);
  ac_muveX = engine::ReadCurve(fields, "ac_muveX", ac_muveX);
  ac_muveY = engine::ReadCurve(fields, "ac_muveY", ac_muveY);
  ac_muveZ = engine::ReadCurve(fields, "ac_muveZ", ac_muveZ);
  ac_scale = engine::ReadCurve(fields, "ac_scale", ac_scale);
  fields.Objects("mg_backpack", mg_backpack);
}

bool C_Player::f_IsPlaygraund() const {
  const C_PlayerController* controller = C_PlayerController::mc_this;
  return controller != nullptr && controller->e_enum == static_cast<int>(E_Level::playgraund);
}

bool C_Player::HasShadow() const {
  return mg_shadow != nullptr && mg_shadow->IsActiveSelf();
}

// The ray starts 0.1 above the child's position and runs 40 units along +z. Only the one hit it
// returns is tested, so an object with another tag gives null even if a tagged one lies behind it.
engine::GameObject* C_Player::f_RayHit(std::string_view _tag) const {
  const engine::Vec3 p = GetTransform().Position();
  // The engine's ray leaves the child's own collider without a hit.
  const auto hit = engine::Physics::Raycast({p.x, p.y + 0.1f, p.z}, {0, 0, 1}, 40.0f);
  if (!hit || hit->object == nullptr || !hit->object->CompareTag(_tag)) return nullptr;
  return hit->object;
}

void C_Player::f_Shadow(bool _activ) {
  if (mg_shadow != nullptr) mg_shadow->SetActive(_activ);
}

void C_Player::f_Init(engine::GameObject* _parent) {
  StopAllRoutines();
  m_walking = false;
  if (_parent != nullptr) GetTransform().SetParent(&_parent->GetTransform(), false);
  GetTransform().SetLocalPosition({0, -2, 0});
  Object().SetActive(true);
  f_ResetAnimation();
  Object().SetActive(false);
}

// _idStruct is the slot, which picks the parent and start position; _idPlayer is the child, which
// picks the animator. Slot and struct are stored first because f_SetParent() reads both, and the
// position follows the parent because it is local to it. A child id outside the table keeps the
// animator already set.
void C_Player::f_StartGame(const S_PlayerStruct& _struct, int _idStruct, int _idPlayer) {
  m_idPlayer = _idStruct;
  m_usedPlayer = _idPlayer;
  s_usedStruct = _struct;
  if (_idPlayer >= 0 && _idPlayer < S_PlayerStruct::kChildren) {
    f_SetNewAnimator(s_usedStruct.m_animLevel[static_cast<std::size_t>(_idPlayer)]);
  }
  f_SetParent();
  f_SetPosition(s_usedStruct.StartPos(_idStruct), s_usedStruct.m_startScale);
  f_OffOnCollider(s_usedStruct.m_usedColliderStart);
  f_Shadow(s_usedStruct.m_activShadow);
  m_idPlayerSaund = _idStruct;
  // With false the index does not matter: every backpack is hidden.
  f_Backpack(0, false);
  Object().SetActive(true);
}

void C_Player::f_SetPosition(engine::Vec3 _pos, engine::Vec2 _scale) {
  GetTransform().SetLocalPosition(_pos);
  GetTransform().SetLocalScale({_scale.x, _scale.y, 1});
}

void C_Player::f_SetPosition(engine::Vec3 _pos) {
  GetTransform().SetLocalPosition(_pos);
}

void C_Player::f_SetParent(engine::GameObject* _parent) {
  if (_parent != nullptr) GetTransform().SetParent(&_parent->GetTransform(), false);
}

void C_Player::f_SetParent() {
  f_SetParent(s_usedStruct.Parent(m_idPlayer));
}

// All are hidden first, so at most one shows. An index out of range or an empty entry leaves none
// showing.
void C_Player::f_Backpack(int _id, bool _activ) {
  for (engine::GameObject* backpack : mg_backpack) {
    if (backpack != nullptr) backpack->SetActive(false);
  }
  if (_activ && _id >= 0 && _id < static_cast<int>(mg_backpack.size()) &&
      mg_backpack[static_cast<std::size_t>(_id)] != nullptr) {
    mg_backpack[static_cast<std::size_t>(_id)]->SetActive(true);
  }
}

// Keys the curves from where the child stands now to the target, so any jump in position or scale
// has to be made before this call. Only the x scale is read as the starting size.
void C_Player::f_ChangePosMuve(engine::Vec3 _pos, float _scale) {
  const engine::Vec3 p = GetTransform().LocalPosition();
  SetTwoKeys(ac_muveX, p.x, _pos.x);
  SetTwoKeys(ac_muveY, p.y, _pos.y);
  SetTwoKeys(ac_muveZ, p.z, _pos.z);
  SetTwoKeys(ac_scale, GetTransform().LocalScale().x, _scale);
}

// Plays the position curves only; a walk that also changes size has to evaluate ac_scale itself.
// The duration is 1 / _speed whatever the distance: 2.0 takes half a second, 0.35 about 2.9 s. The
// position is written before each wait, so the last write has step at 1 or beyond.
engine::Routine C_Player::IEMuve(float _speed) {
  float step = 0;
  while (step < 1) {
    step += _speed * engine::Time::DeltaTime();
    GetTransform().SetLocalPosition(
        {ac_muveX.Evaluate(step), ac_muveY.Evaluate(step), ac_muveZ.Evaluate(step)});
    co_await engine::NextFrame{};
  }
}

void C_Player::f_Down(engine::Vec2 _pos) {
  (void)_pos;
  if (!GateOpen()) return;
  if (m_walking) {
    // A second grab ends the walk back where the child is; the finger now holds it.
    StopRoutine("IEMuvePlaygraund");
    // The walk back is two routines, the outer one waiting on the inner one that moves the child,
    // so both are stopped by name.
    StopRoutine("IEMuve");
    m_walking = false;
  }
  if (C_PlayerController::mc_this != nullptr) C_PlayerController::mc_this->f_ClikPlayer(this);
}

void C_Player::f_Drag(engine::Vec2 _pos) {
  if (!GateOpen() || C_PlayerController::mc_this == nullptr ||
      !C_PlayerController::mc_this->f_CheckClik()) {
    return;
  }
  // The shadow stays off while the child hangs from the finger; the end of the walk back or
  // f_ReturnPlaygraund shows it again.
  f_Shadow(false);
  GetTransform().SetPosition({_pos.x, _pos.y, 0});
}

void C_Player::f_Up(engine::Vec2 _pos) {
  (void)_pos;
  if (!GateOpen()) return;
  if (C_PlayerController::mc_this != nullptr) C_PlayerController::mc_this->f_UpClikPlayer(this);
}

void C_Player::f_OffBuss(engine::GameObject* _parent, engine::Vec3 _pos) {
  f_Shadow(true);
  f_SetParent(_parent);
  // The negative x scale mirrors the child, at the size 0.7.
  f_SetPosition(_pos, {-0.7f, 0.7f});
  f_SetAnimation(E_Animation::idle);
}

void C_Player::f_ActivPlayerGoToKindergarden() {
  f_SetAnimation(E_Animation::joy);
  f_OffOnCollider(true);
}

// Two legs: sideways to x -0.4 at the present size, then away from the viewer while shrinking from
// 0.7 to 0.25. The collider is off from the start, and the second leg begins only when the first
// has finished.
engine::Routine C_Player::IEMuveToKindergarden() {
  engine::Transform& t = GetTransform();
  f_Backpack(0, true);
  f_OffOnCollider(false);
  f_SetAnimation(E_Animation::walk_side);
  engine::Vec3 p = t.LocalPosition();
  f_ChangePosMuve({-0.4f, p.y, p.z}, t.LocalScale().x);
  co_await StartRoutine(IEMuve(0.35f), "IEMuve");

  C_PlayerController* controller = C_PlayerController::mc_this;
  p = t.LocalPosition();
  // The new depth is set between the legs, before the curves are keyed again. The second leg then
  // has the same z at both ends, and the child keeps its depth all the way.
  t.SetLocalPosition({p.x, p.y, controller != nullptr ? controller->f_GetZPos() : p.z});
  t.SetLocalScale({0.7f, 0.7f, 1});
  f_Backpack(1, true);
  f_ChangePosMuve({-0.39f, -0.02f, t.LocalPosition().z}, 0.25f);
  f_SetAnimation(E_Animation::walk_back);
  // Not awaited: it moves the child while the loop below scales it. Both advance at 0.35 per
  // second, so a change to one rate has to be made to the other.
  StartRoutine(IEMuve(0.35f), "IEMuve");
  float step = 0;
  while (step < 1) {
    step += 0.35f * engine::Time::DeltaTime();
    const float s = ac_scale.Evaluate(step);
    t.SetLocalScale({s, s, 1});
    co_await engine::NextFrame{};
  }
  // The burst takes the child's position, so it comes before the child is moved to the parking
  // spot that f_Init uses too.
  if (C_Particle::mc_this != nullptr) C_Particle::mc_this->f_ActivParticle(t.Position().XY());
  if (controller != nullptr) controller->f_DoneMuveToKindergarden();
  t.SetLocalPosition({0, -2, 0});
  f_ResetAnimation();
  if (C_SaundController::mc_this != nullptr) C_SaundController::mc_this->f_StopPlayers();
}

void C_Player::f_WalkBack() {
  // The scale key has no effect on this walk, since IEMuve does not play ac_scale.
  f_ChangePosMuve(s_usedStruct.StartPos(m_idPlayer), s_usedStruct.m_startScale.x);
  StopRoutine("IEMuvePlaygraund");
  StartRoutine(IEMuvePlaygraund(), "IEMuvePlaygraund");
}

// m_walking is true only while the child is on its way, which lets f_Down recognise a walk it has
// to break off. A walk broken off there never reaches the lines after the wait, so neither the
// shadow nor f_OpenClik follows from it.
engine::Routine C_Player::IEMuvePlaygraund() {
  m_walking = true;
  co_await StartRoutine(IEMuve(2.0f), "IEMuve");
  m_walking = false;
  f_Shadow(true);
  if (C_UI::mc_this != nullptr) C_UI::mc_this->f_OpenClik();
}

void C_Player::f_RayGarden() {
  // Only a job takes a child: another item tagged "Items" (a butterfly) is no place to work.
  if (C_DropTarget* job = f_RayFind<C_DropTarget>("Items")) {
    job->f_UsedItems(this, m_usedPlayer);
    f_Shadow(false);
    return;
  }
  f_WalkBack();
}

// Shows the child again and hands it to the touch controller as the touched object.
void C_Player::f_OffGarden() {
  Object().SetActive(true);
  f_SetAnimation(E_Animation::idle);
  if (C_TouchController::mc_this != nullptr) C_TouchController::mc_this->f_SetTouch(this);
}

void C_Player::f_ReturnPlaygraund() {
  // Both walk routines are stopped before the position is set; one still running would overwrite
  // it on its next step.
  StopRoutine("IEMuvePlaygraund");
  StopRoutine("IEMuve");
  m_walking = false;
  f_SetPosition(s_usedStruct.StartPos(m_idPlayer), s_usedStruct.m_startScale);
  f_Shadow(true);
  Object().SetActive(true);
  f_SetAnimation(E_Animation::joy);
}

// The shadow is switched on first, and item 4 alone takes it away again. An unknown item changes
// the shadow but keeps the current animation.
void C_Player::f_SetGameRoomWork(int _idItems) {
  f_Shadow(true);
  switch (_idItems) {
    case 0:
      // The rope pose depends on the slot, not on which child it is: slot 0 takes the left hand,
      // slot 1 jumps, and the remaining slot takes the right hand.
      f_SetAnimation(m_idPlayer == 0   ? E_Animation::jump_rope_left_hand
                     : m_idPlayer == 1 ? E_Animation::jumpRope
                                       : E_Animation::jump_rope_right_hand);
      break;
    case 1:
    case 2:
    case 5:
      f_SetAnimation(E_Animation::joy);
      break;
    case 3:
      f_SetAnimation(E_Animation::bubble);
      break;
    case 4:
      f_Shadow(false);
      f_SetAnimation(E_Animation::drawPaper);
      break;
    default:
      break;
  }
}

void C_Player::f_Eat(bool _milk, C_Level* _kitchen) {
  const engine::Vec2 p = GetTransform().Position().XY();
  if (C_Progressbar::mc_this != nullptr) C_Progressbar::mc_this->f_AddProgress({p.x, p.y + 0.3f});
  // The collider stays off for the whole meal; IEMeal switches it back on at the end.
  f_OffOnCollider(false);
  if (_milk) {
    StartRoutine(IEWaitDrink(_kitchen), "IEWaitDrink");
    f_SetAnimation(E_Animation::drink);
  } else {
    StartRoutine(IEWaitEat(_kitchen), "IEWaitEat");
    f_SetAnimation(E_Animation::eat);
  }
}

engine::Routine C_Player::IEWaitEat(C_Level* _kitchen) {
  co_await StartRoutine(IEMeal(_kitchen, 24), "IEMeal");
}

engine::Routine C_Player::IEWaitDrink(C_Level* _kitchen) {
  co_await StartRoutine(IEMeal(_kitchen, 27), "IEMeal");
}

// Three bites with a second after each, so the kitchen hears of the finished meal about 3 s after
// the start. _firstVoice is the start of the voice range, 24 for eating and 27 for drinking. The
// collider is back on before the kitchen is told, so its answer finds the child touchable.
engine::Routine C_Player::IEMeal(C_Level* _kitchen, int _firstVoice) {
  for (int bite = 0; bite < 3; ++bite) {
    if (C_SaundController::mc_this != nullptr) {
      C_SaundController::mc_this->f_Players(engine::Random::Range(_firstVoice, _firstVoice + 3),
                                            m_idPlayerSaund);
    }
    co_await engine::WaitSeconds{1.0f};
  }
  const engine::Vec2 p = GetTransform().Position().XY();
  if (C_Particle::mc_this != nullptr) C_Particle::mc_this->f_ActivParticle({p.x, p.y + 0.3f});
  f_OffOnCollider(true);
  if (_kitchen != nullptr) _kitchen->f_ChangeCountEat();
}

void C_Player::f_PajamasBedroom(bool _activ) {
  if (_activ) f_SetAnimation(E_Animation::joy);
  // The same flag decides both: true gives the joy animation and a live collider, false switches
  // the collider off and leaves the animation alone.
  f_OffOnCollider(_activ);
}

void C_Player::f_PajamasUsed() {
  f_Shadow(false);
  const engine::Vec3 p = GetTransform().LocalPosition();
  // Only the height changes; x and z keep the place the child has. f_DoneSleep does the same with
  // -0.4.
  GetTransform().SetLocalPosition({p.x, 0.1f, p.z});
  f_SetAnimation(E_Animation::trambling);
}

void C_Player::f_BlanketUsed() {
  if (C_Particle::mc_this != nullptr) {
    C_Particle::mc_this->f_ActivParticle(GetTransform().Position().XY());
  }
  f_SetAnimation(E_Animation::joy);
}

void C_Player::f_DoneSleep() {
  f_SetAnimation(E_Animation::sleepDone);
  const engine::Vec3 p = GetTransform().LocalPosition();
  GetTransform().SetLocalPosition({p.x, -0.4f, p.z});
}

void C_Player::f_UsedBackpacks() {
  f_OffOnCollider(false);
  StartRoutine(IEActivFinal(), "IEActivFinal");
}

// Position and scale are played in one loop here, without IEMuve, over about 2.9 s. The child
// wears backpack 1 on the way and changes to backpack 0 once it is seated.
engine::Routine C_Player::IEActivFinal() {
  engine::Transform& t = GetTransform();
  f_SetAnimation(E_Animation::joyWin);
  C_PlayerController* controller = C_PlayerController::mc_this;
  // Without a controller the child keeps its present depth, as both z keys are then equal.
  const float z = controller != nullptr ? controller->f_GetZPosFinal() : t.LocalPosition().z;
  f_ChangePosMuve({-0.7f, 0.1f, z}, 0.7f);
  f_Backpack(1, true);
  float step = 0;
  while (step < 1) {
    step += 0.35f * engine::Time::DeltaTime();
    t.SetLocalPosition({ac_muveX.Evaluate(step), ac_muveY.Evaluate(step), ac_muveZ.Evaluate(step)});
    const float s = ac_scale.Evaluate(step);
    t.SetLocalScale({s, s, 1});
    co_await engine::NextFrame{};
  }
  // The level is looked up after the walk, not before it, because another one may be in use by
  // then.
  C_Level* level = RunningLevel();
  engine::GameObject* seat = level != nullptr ? level->f_DonePlayer() : nullptr;
  // No seat (the bus is full, or the level is no longer the ride home): the child waits at the
  // door rather than sitting down in the air.
  if (seat == nullptr) {
    f_SetAnimation(E_Animation::idle);
    co_return;
  }
  f_SetParent(seat);
  f_SetAnimation(E_Animation::idleSitting);
  f_Backpack(0, true);
  // Seated behind the window, the shadow would lie on the bus's side.
  f_Shadow(false);
  // The seat is already the parent, so the zero position is the seat itself; the negative x scale
  // mirrors the child.
  f_SetPosition({0, 0, 0}, {-0.4f, 0.4f});
}

// Unlike on the playground, the child stays visible at its instrument and only its collider goes
// off. The 1 passed to f_ActivInstrument is matched by the -1 in f_OffMusik.
void C_Player::f_RayMusik() {
  if (C_DropTarget* instrument = f_RayFind<C_DropTarget>("Input")) {
    instrument->f_UsedItems(this, m_usedPlayer);
    if (C_Level* music = RunningLevel()) music->f_ActivInstrument(1);
    f_OffOnCollider(false);
    return;
  }
  f_WalkBack();
}

void C_Player::f_OffMusik() {
  f_OffOnCollider(true);
  f_SetAnimation(E_Animation::idle);
  // The child hangs from the finger that tapped the instrument, as while it is dragged, at the
  // size it has in the room.
  engine::Vec3 at = GetTransform().Position();
  const C_TouchController* touch = C_TouchController::mc_this;
  if (const engine::Input* input = engine::Input::CurrentOrNull(); input != nullptr) {
    for (const engine::Touch& finger : input->Touches()) {
      // When the touch controller has a finger, the others are skipped: with finger 2 held, touch
      // 0 is passed over and touch 2 used. With no controller or a negative id, the first touch is
      // taken. Without a usable touch the child's own position remains.
      if (touch != nullptr && finger.fingerId != touch->FingerId() && touch->FingerId() >= 0) {
        continue;
      }
      if (const auto world = C_TouchController::ScreenToWorld(finger.position)) {
        at = {world->x, world->y - 0.1f, 0};
      }
      break;
    }
  }
  // The world position was read before this change of parent and is set again after it, so the
  // child does not jump with its new parent.
  f_SetParent();
  GetTransform().SetPosition({at.x, at.y, 0});
  GetTransform().SetLocalScale({s_usedStruct.m_startScale.x, s_usedStruct.m_startScale.y, 1});
  if (C_TouchController::mc_this != nullptr) C_TouchController::mc_this->f_SetTouch(this);
  if (C_Level* music = RunningLevel()) music->f_ActivInstrument(-1);
}

// The ride gets the child while it is still active; only then is the child hidden, until
// f_OffPlaygraundItems shows it again.
void C_Player::f_RayPlaygraund() {
  if (C_DropTarget* ride = f_RayFind<C_DropTarget>("Items")) {
    ride->f_UsedItems(this, m_usedPlayer);
    f_Shadow(false);
    Object().SetActive(false);
    return;
  }
  f_WalkBack();
}

void C_Player::f_OffPlaygraundItems() {
  Object().SetActive(true);
  if (const engine::Input* input = engine::Input::CurrentOrNull()) {
    if (const auto world = C_TouchController::ScreenToWorld(input->PointerPosition())) {
      // The child is put 0.1 below the pointer, which f_RayHit adds back: with the pointer at y
      // 1.5 the child stands at 1.4, and a ray cast from there starts at 1.5.
      GetTransform().SetPosition({world->x, world->y - 0.1f, 0});
    }
  }
  if (C_TouchController::mc_this != nullptr) C_TouchController::mc_this->f_SetTouch(this);
}

}  // namespace game
