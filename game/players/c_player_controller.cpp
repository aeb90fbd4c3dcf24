/*
 * Keeps the cast of children, draws three of them to play, and stands between those children and
 * the running level. The game manager calls f_Init once, then f_ReloadedPlayer and f_ActivPlayer
 * at each change of level; the level index stored in e_enum decides what a press or a release on a
 * child leads to. Group actions walk slots 0..2 through PlayerInSlot, which turns a slot into a
 * child id by way of m_usedPlayer, while the kitchen and backpack calls take the child id
 * directly. Two counters are shared between levels: m_count counts down from three to the step
 * that all three children must finish, and m_zPos hands out depths one child at a time.
 */
#include "game/players/c_player_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_game_mananger.h"
#include "game/core/c_help.h"
#include "game/core/c_level.h"
#include "game/core/c_particle.h"
#include "game/core/c_progressbar.h"
#include "game/core/c_swimmer.h"
#include "game/core/c_ui.h"
#include "game/core/e_level.h"
#include "game/players/c_player.h"

namespace game {
namespace {
// What a child does in a level goes to the running level; the other levels ignore it.
C_Level* RunningLevel() {
  // Looked up at each call and not kept, because the manager replaces c_usedLevel in the middle of
  // a fade. The answer can be null, so callers test it before use.
  const C_GameMananger* manager = C_GameMananger::mc_this;
  return manager != nullptr ? manager->c_usedLevel : nullptr;
}
}  // namespace

void C_PlayerController::Load(const engine::FieldReader& fields) {
  fields.Components("c_player", c_player);
  const std::vector<engine::FieldReader> records = fields.Records("s_struct");
  // Sized once: each record's parent references point into it until the scene is built.
  s_struct.resize(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) s_struct[i].Read(records[i]);
  // A wrong count is logged and loading goes on; the range checks in PlayerInSlot, PlayerById and
  // f_ActivPlayer then turn missing entries into no action.
  if (c_player.size() != S_PlayerStruct::kChildren) {
    engine::Log::Error("game", "%s: c_player has %zu children, not %d", fields.Context().c_str(),
                       c_player.size(), S_PlayerStruct::kChildren);
  }
  if (s_struct.size() != kLevelCount) {
    engine::Log::Error("game", "%s: s_struct has %zu records, not %d", fields.Context().c_str(),
                       s_struct.size(), kLevelCount);
  }
}

void C_PlayerController::ReadAhead(const engine::FieldReader& fields,
                                   std::vector<std::shared_ptr<const void>>& /*keep*/) {
  for (const engine::FieldReader& record : fields.Records("s_struct")) {
    S_PlayerStruct::ReadAhead(record);
  }
}

C_PlayerController::~C_PlayerController() {
  // Only the instance that holds the pointer clears it, so destroying a second controller leaves
  // the first one reachable.
  if (mc_this == this) mc_this = nullptr;
}

// Two steps: the slot gives a child id, the id gives the child. With m_usedPlayer {4, 1, 3}, slot
// 0 answers c_player[4]. Null comes back for a bad slot, a bad id or an empty entry.
C_Player* C_PlayerController::PlayerInSlot(int _slot) const {
  if (_slot < 0 || _slot > 2) return nullptr;
  const int id = m_usedPlayer[static_cast<std::size_t>(_slot)];
  if (id < 0 || id >= static_cast<int>(c_player.size())) return nullptr;
  return c_player[static_cast<std::size_t>(id)];
}

C_Player* C_PlayerController::PlayerById(int _id) const {
  if (_id < 0 || _id >= static_cast<int>(c_player.size())) return nullptr;
  return c_player[static_cast<std::size_t>(_id)];
}

void C_PlayerController::f_Init() {
  if (mc_this == nullptr) mc_this = this;
  // The callback captures nothing and reads mc_this when it runs, so once the destructor has
  // cleared the pointer a late cheer does nothing.
  C_Progressbar::ms_cheer = [] {
    if (mc_this != nullptr) mc_this->f_WinLevel();
  };
  f_ChoisePlayers();
}

// Draws a position in the remaining cast and erases it, so no child is chosen twice: positions 2,
// 2, 0 give children 2, 3, 0. Reloading comes before placing, as in the manager's fade.
void C_PlayerController::f_ChoisePlayers() {
  std::vector<int> cast = {0, 1, 2, 3, 4, 5};
  for (int slot = 0; slot < 3; ++slot) {
    const int at = engine::Random::Range(0, static_cast<int>(cast.size()));
    m_usedPlayer[static_cast<std::size_t>(slot)] = cast[static_cast<std::size_t>(at)];
    cast.erase(cast.begin() + at);
  }
  f_ReloadedPlayer();
  f_ActivPlayer(0);
}

void C_PlayerController::f_ReloadedPlayer() {
  // Ends this controller's own timers, such as the bedroom's 16-second wait, which would otherwise
  // run on into the next level. All six children are reset, not just the trio, since the next draw
  // may pick others.
  StopAllRoutines();
  for (C_Player* player : c_player) {
    if (player != nullptr) player->f_Init(&Object());
  }
}

void C_PlayerController::f_ActivPlayer(int _idLevel) {
  // The counter and the level are set before the range check, so even a level without a placement
  // record routes presses by its own number and starts its count at three.
  m_count = 3;
  e_enum = _idLevel;
  if (_idLevel < 0 || _idLevel >= static_cast<int>(s_struct.size())) {
    engine::Log::Warning("game", "C_PlayerController: no placement for level %d", _idLevel);
    return;
  }
  for (int slot = 0; slot < 3; ++slot) {
    if (C_Player* player = PlayerInSlot(slot)) {
      player->f_StartGame(s_struct[static_cast<std::size_t>(_idLevel)], slot,
                          m_usedPlayer[static_cast<std::size_t>(slot)]);
    }
  }
  // Comes after f_StartGame, which receives the record's starting collider flag, so that the
  // slot-0 child ends up with its collider on. That child's lifebuoy is the one that starts the
  // race in f_AddLifbouys.
  if (_idLevel == static_cast<int>(E_Level::swimmingPool)) {
    if (C_Player* player = PlayerInSlot(0)) player->f_OffOnCollider(true);
  }
}

engine::Vec2 C_PlayerController::f_GetRandomPlayer() const {
  return f_GetPlayerVector(engine::Random::Range(0, 3));
}

// Takes a slot, not a child id. An empty slot answers a default vector, which a caller cannot tell
// from a real position.
engine::Vec2 C_PlayerController::f_GetPlayerVector(int _idPlayer) const {
  const C_Player* player = PlayerInSlot(_idPlayer);
  return player != nullptr ? player->GetTransform().Position().XY() : engine::Vec2{};
}

void C_PlayerController::f_ClikPlayer(C_Player* _player) {
  if (_player == nullptr) return;
  switch (static_cast<E_Level>(e_enum)) {
    case E_Level::start:
      _player->StartRoutine(_player->IEMuveToKindergarden(), "IEMuveToKindergarden");
      break;
    case E_Level::garden:
      _player->f_SetAnimation(E_Animation::idle);
      break;
    case E_Level::playgraund:
      if (C_Level* playground = RunningLevel()) playground->f_ActivItems(true, _player->m_idPlayer);
      break;
    default:
      _player->f_SetDontPlay();
      break;
  }
}

// Handles the release only in the levels f_CheckClik accepts; elsewhere letting go of a child has
// no effect here.
void C_PlayerController::f_UpClikPlayer(C_Player* _player) {
  if (_player == nullptr || !f_CheckClik()) return;
  if (static_cast<E_Level>(e_enum) == E_Level::musik) {
    _player->f_RayMusik();
    return;
  }
  if (e_enum == static_cast<int>(E_Level::garden)) {
    _player->f_RayGarden();
    return;
  }
  if (static_cast<E_Level>(e_enum) == E_Level::playgraund) {
    // The ray looks for a ride before the level gets f_ActivItems(false), so it meets the items as
    // the press left them.
    _player->f_RayPlaygraund();
    if (C_Level* playground = RunningLevel()) {
      playground->f_ActivItems(false, _player->m_idPlayer);
    }
    return;
  }
  // The other levels that take a dropped child come later; until then a dropped child walks back.
  _player->f_WalkBack();
}

bool C_PlayerController::f_CheckClik() const {
  const auto level = static_cast<E_Level>(e_enum);
  return level == E_Level::garden || level == E_Level::playgraund || level == E_Level::musik;
}

engine::Routine C_PlayerController::IEOffBuss() {
  // Restarts the depth counter, so the three calls of f_GetZPos that follow give -2.5, -3 and
  // -3.5.
  m_zPos = -2;
  const engine::Vec3 places[] = {{0.05f, -0.3f, -4}, {0.45f, -0.3f, -4.5f}, {0.85f, -0.3f, -5}};
  for (int slot = 0; slot < 3; ++slot) {
    if (slot > 0) co_await engine::WaitSeconds{0.5f};
    if (C_Player* player = PlayerInSlot(slot)) player->f_OffBuss(&Object(), places[slot]);
  }
  // Gives the third child the same half second as the others before a caller awaiting this routine
  // goes on, 1.5 seconds after the start.
  co_await engine::WaitSeconds{0.5f};
}

void C_PlayerController::f_ActivPlayerGoToKindergarden() {
  for (int slot = 0; slot < 3; ++slot) {
    if (C_Player* player = PlayerInSlot(slot)) player->f_ActivPlayerGoToKindergarden();
  }
  if (C_Help::mc_this != nullptr) C_Help::mc_this->f_Help(f_GetRandomPlayer());
  // The start level's children end its opening: the gate the play button held opens here.
  if (C_UI::mc_this != nullptr) C_UI::mc_this->f_OpenLevelClik();
}

// Has side effects: each call moves the depth on by 0.5 and asks the level to open its door, so
// call it once per child.
float C_PlayerController::f_GetZPos() {
  m_zPos -= 0.5f;
  if (C_Level* start = RunningLevel()) start->f_OpenDoor(true);
  return m_zPos;
}

void C_PlayerController::f_DoneMuveToKindergarden() {
  --m_count;
  // Only the third arrival passes. The click gate is shut before the change is asked for, so it is
  // closed even if the manager turns the request down.
  if (m_count != 0) return;
  if (C_UI::mc_this != nullptr) C_UI::mc_this->m_clik = false;
  if (C_GameMananger::mc_this != nullptr) C_GameMananger::mc_this->f_ChangeLevel();
}

void C_PlayerController::f_WorkPlayRoomItems(int _idItems) {
  if (C_Level* room = RunningLevel()) room->f_WorkItems(_idItems);
  for (int slot = 0; slot < 3; ++slot) {
    if (C_Player* player = PlayerInSlot(slot)) player->f_SetGameRoomWork(_idItems);
  }
}

void C_PlayerController::f_RestartAnimationItems() {
  for (int slot = 0; slot < 3; ++slot) {
    if (C_Player* player = PlayerInSlot(slot)) player->f_SetAnimation(E_Animation::joy);
  }
}

void C_PlayerController::f_StopWorkPlayRoomItems() {
  for (int slot = 0; slot < 3; ++slot) {
    if (C_Player* player = PlayerInSlot(slot)) player->f_SetAnimation(E_Animation::idle);
  }
}

void C_PlayerController::f_AddApron(int _id) {
  C_Player* player = PlayerById(_id);
  if (player == nullptr) return;
  player->f_SetAnimation(E_Animation::joyEat);
  const engine::Vec2 p = player->GetTransform().Position().XY();
  if (C_Particle::mc_this != nullptr) C_Particle::mc_this->f_ActivParticle({p.x, p.y + 0.1f});
  if (C_Level* kitchen = RunningLevel()) kitchen->f_ChangeCountApron();
}

// The running level is handed over now, and the child reports the end of the meal to that same
// level later.
void C_PlayerController::f_AddEat(int _id, bool _milk) {
  if (C_Player* player = PlayerById(_id)) player->f_Eat(_milk, RunningLevel());
}

void C_PlayerController::f_WaitEat(bool _wait, int _idPlayer) {
  if (C_Player* player = PlayerById(_idPlayer)) player->f_SetWaitEat(_wait);
}

void C_PlayerController::f_ActivBackpacks(int _id) {
  if (C_Player* player = PlayerById(_id)) player->f_SetAnimation(E_Animation::joy);
}

// Shares m_zPos with f_GetZPos but leaves the door alone; f_SetZPos gives the starting depth. From
// -2 the first child gets -2.5.
float C_PlayerController::f_GetZPosFinal() {
  m_zPos -= 0.5f;
  return m_zPos;
}

bool C_PlayerController::f_GetPlayerPlaygraund(int _id) {
  C_Player* player = PlayerInSlot(_id);
  if (player == nullptr || !player->IsVisible()) return false;
  player->f_SetAnimation(E_Animation::sad);
  return true;
}

void C_PlayerController::f_AddLifbouys(int _id) {
  if (_id < 0 || _id >= static_cast<int>(c_player.size())) return;
  C_Player* player = c_player[static_cast<std::size_t>(_id)];
  if (player == nullptr) return;
  if (C_Particle::mc_this != nullptr)
    C_Particle::mc_this->f_ActivParticle(player->GetTransform().Position().XY());
  player->f_SetAnimation(E_Animation::idleSwim);
  // Compares child ids, not slots: with the trio {4, 1, 3}, child 4 starts the race and child 1
  // only takes its pose.
  if (_id != m_usedPlayer[0]) return;
  if (C_Level* pool = RunningLevel()) pool->f_StartSwim();
}

void C_PlayerController::f_GoToSwimPool(const C_Swimmer* _player) {
  if (_player == nullptr) return;
  if (C_Player* player = PlayerInSlot(_player->f_PlayerId())) player->f_Shadow(false);
}

void C_PlayerController::f_StartSwim() {
  for (int slot = 0; slot < 3; ++slot) {
    if (C_Player* player = PlayerInSlot(slot)) player->f_SetAnimation(E_Animation::swim);
  }
}

void C_PlayerController::f_DoneSwim(engine::Transform* _transform, C_Swimmer* _player) {
  if (_player == nullptr) return;
  if (C_Level* pool = RunningLevel()) pool->f_DoneSwim(_transform, _player);
  // f_PlayerId is used as a slot. Turning the shadow on undoes f_GoToSwimPool. A null _transform
  // skips only the particles; the pool still receives it.
  if (C_Player* player = PlayerInSlot(_player->f_PlayerId())) {
    player->f_SetAnimation(E_Animation::idleSwim);
    player->f_OffOnCollider(true);
    player->f_Shadow(true);
  }
  if (C_Particle::mc_this != nullptr && _transform != nullptr)
    C_Particle::mc_this->f_ActivParticle(_transform->Position().XY());
}

void C_PlayerController::f_PajamasWork(int _id, bool _activ) {
  if (C_Player* player = PlayerInSlot(_id)) player->f_PajamasBedroom(_activ);
}

void C_PlayerController::f_PajamasUsed(int _id) {
  C_Player* player = PlayerInSlot(_id);
  if (player == nullptr) return;
  player->f_PajamasUsed();
  --m_count;
  if (m_count != 0) return;
  // Refilled before the blankets are brought out, because f_BlanketUsed counts down the same
  // m_count. An empty slot returned earlier and was not counted.
  m_count = 3;
  if (C_Level* bedroom = RunningLevel()) bedroom->f_ActivBlanket();
}

void C_PlayerController::f_BlanketWork(int _id, bool _activ) {
  if (C_Player* player = PlayerInSlot(_id)) player->f_OffOnCollider(_activ);
}

void C_PlayerController::f_BlanketUsed(int _id) {
  C_Player* player = PlayerInSlot(_id);
  if (player == nullptr) return;
  player->f_BlanketUsed();
  --m_count;
  // The count is not refilled here: it stays at 0, and a further call would take it to -1 without
  // lighting the lamp again.
  if (m_count != 0) return;
  if (C_Level* bedroom = RunningLevel()) bedroom->f_ActivLight();
}

void C_PlayerController::f_Sleep() {
  for (int slot = 0; slot < 3; ++slot) {
    if (C_Player* player = PlayerInSlot(slot)) player->f_SetAnimation(E_Animation::sleep);
  }
  // Stopping the earlier wait first keeps a single timer: a second call starts the 16 seconds
  // again instead of waking the bedroom twice.
  StopRoutine("IEWaitSleep");
  StartRoutine(IEWaitSleep(), "IEWaitSleep");
}

engine::Routine C_PlayerController::IEWaitSleep() {
  co_await engine::WaitSeconds{16.0f};
  if (C_UI::mc_this != nullptr) C_UI::mc_this->m_clik = false;
  if (C_Level* bedroom = RunningLevel()) bedroom->f_DoneSleep();
  co_await engine::WaitSeconds{2.0f};
  for (int slot = 0; slot < 3; ++slot) {
    if (C_Player* player = PlayerInSlot(slot)) player->f_DoneSleep();
  }
}

void C_PlayerController::f_Dreams(int _id) {
  if (C_Player* player = PlayerInSlot(_id)) player->f_SetAnimation(E_Animation::joy_sleep);
}

void C_PlayerController::f_WinLevel() {
  for (int slot = 0; slot < 3; ++slot) {
    if (C_Player* player = PlayerInSlot(slot)) player->f_SetWin();
  }
}

engine::Routine C_PlayerController::IEWinLevel() {
  const float duration = engine::Random::Range(2.0f, 5.0f);
  float time = 0;
  while (time < duration) {
    // Asked again each frame because f_SetWin chooses from the state the child's animator is in,
    // so a child busy at first can still join before the 2 to 5 seconds run out.
    f_WinLevel();
    co_await engine::NextFrame{};
    time += engine::Time::DeltaTime();
  }
}

engine::Routine C_PlayerController::IEWaitClik(float _time) {
  if (C_UI::mc_this != nullptr) C_UI::mc_this->m_clik = false;
  co_await engine::WaitSeconds{_time};
  if (C_UI::mc_this != nullptr) C_UI::mc_this->f_OpenClik();
}

void C_PlayerController::Update() {
  const C_GameMananger* manager = C_GameMananger::mc_this;
  // The manager lowers m_game when a change of level begins and raises it when the fade is done,
  // so idle time counts from zero in each level.
  if (manager == nullptr || !manager->m_game) {
    m_timeIdle = 0;
    return;
  }
  m_timeIdle += engine::Time::DeltaTime();
  if (m_timeIdle > 5.0f) {
    // Goes to the whole cast, not only the trio. Resetting the timer afterwards makes the fidget
    // repeat about every five seconds while nobody presses.
    for (C_Player* player : c_player) {
      if (player != nullptr) player->f_SetDontPlay();
    }
    m_timeIdle = 0;
  }
  const engine::Input* input = engine::Input::CurrentOrNull();
  if (input != nullptr && input->PointerDown()) m_timeIdle = 0;
}

}  // namespace game
