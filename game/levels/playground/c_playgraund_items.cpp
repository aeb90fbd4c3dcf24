/*
 * Runs one ride from the drop of a child to the child's way home. f_UsedItems takes the rider and
 * starts IEWork, which counts the progress, starts the animation and a separate sound routine,
 * waits m_workTime and hands over to f_DoneWork. A press goes through f_Down and cuts that chain
 * short. c_usedPlayer is the shared state: it decides whether a press frees a rider or wiggles the
 * ride, and on which voice channel the sounds play, so the rider has to be dealt with before
 * f_Init clears it.
 */
#include "game/levels/playground/c_playgraund_items.h"

#include <array>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_progressbar.h"
#include "game/core/c_saund_controller.h"
#include "game/core/c_ui.h"
#include "game/players/c_player.h"

namespace game {
namespace {
// Player clips: 19 swing, 17 trampoline, 18 hill, 20 car, 16 ball pool, 20 car.
constexpr std::array<int, 6> kSaund{19, 17, 18, 20, 16, 20};
constexpr int kMuvePlayers = 8;  // the "off we go" of the hill
constexpr int kVoices = 8;       // player clips 0..7: the children's short cheers

void Play(int _idSaund, int _slot) {
  if (C_SaundController::mc_this != nullptr) C_SaundController::mc_this->f_Players(_idSaund, _slot);
}
}  // namespace

void C_PlaygraundItems::Load(const engine::FieldReader& fields) {
  fields.Component("ma_anim", ma_anim);
  fields.Objects("mg_playerWork", mg_playerWork);
  fields.Object("mg_particle", mg_particle);
  fields.Component("ms_carSR", ms_carSR);
  for (const std::string& sprite : fields.Strings("ms_carSprite")) {
    // A sprite that fails to load is left out, so CarSprites() counts usable looks and
    // f_SetCarSprite has no null entry to set.
    if (auto loaded = engine::Sprites::Load(sprite)) ms_carSprite.push_back(std::move(loaded));
  }
  m_idItems = fields.Int("m_idItems", m_idItems);
  m_workTime = fields.Float("m_workTime", m_workTime);
  if (f_Saund(m_idItems) < 0) {
    engine::Log::Error("game", "%s: m_idItems %d is no ride (0..5)", fields.Context().c_str(),
                       m_idItems);
  }
  if (mg_playerWork.size() != 6) {
    engine::Log::Error("game", "%s: mg_playerWork has %zu pictures, not 6",
                       fields.Context().c_str(), mg_playerWork.size());
  }
}

int C_PlaygraundItems::f_Saund(int _idItems) {
  if (_idItems < 0 || _idItems >= static_cast<int>(kSaund.size())) return -1;
  return kSaund[static_cast<std::size_t>(_idItems)];
}

// The handle stays set after IEWork ends by itself, so a valid handle alone does not mean that the
// ride is running.
bool C_PlaygraundItems::IsWorking() const {
  return m_work.IsValid() && IsRoutineRunning(m_work);
}

const engine::GameObject* C_PlaygraundItems::PlayerWork(int _idPlayer) const {
  if (_idPlayer < 0 || _idPlayer >= static_cast<int>(mg_playerWork.size())) return nullptr;
  return mg_playerWork[static_cast<std::size_t>(_idPlayer)];
}

bool C_PlaygraundItems::f_SetCarSprite(int _id) {
  if (ms_carSR == nullptr || _id < 0 || _id >= static_cast<int>(ms_carSprite.size())) return false;
  ms_carSR->SetSprite(ms_carSprite[static_cast<std::size_t>(_id)]);
  return true;
}

void C_PlaygraundItems::f_Trigger(const char* _name) {
  if (ma_anim == nullptr) return;
  // A trigger not taken yet would replay the previous move after this one.
  for (const char* other : {"Stop", "Work", "Touch"}) {
    // string_view makes this a comparison of the text; comparing two char pointers would depend on
    // where the literals are stored.
    if (std::string_view(other) != _name) ma_anim->ResetTrigger(other);
  }
  ma_anim->SetTrigger(_name);
}

void C_PlaygraundItems::f_HidePlayerWork() {
  for (engine::GameObject* picture : mg_playerWork) {
    if (picture != nullptr) picture->SetActive(false);
  }
}

// Forgets the rider without sending the child anywhere, so callers that have a rider must return
// or release the child first.
void C_PlaygraundItems::f_Init() {
  c_usedPlayer = nullptr;
  f_HidePlayerWork();
  if (mg_particle != nullptr) mg_particle->SetActive(false);
  f_Trigger("Stop");
}

// Stops both routines, because the sounds run beside IEWork and would play on if just the timer
// were stopped.
void C_PlaygraundItems::f_StopWork() {
  StopRoutine(m_work);
  StopRoutine(m_saund);
  m_work = {};
  m_saund = {};
}

// The old timer is stopped first; left running, it would reach f_DoneWork in the middle of the new
// ride and send the new rider home early. The same child dropped again restarts the ride without
// being sent home in between.
void C_PlaygraundItems::f_UsedItems(C_Player* _player, int _idPlayer) {
  f_StopWork();
  f_HidePlayerWork();
  if (c_usedPlayer != nullptr && c_usedPlayer != _player) {
    if (ma_anim != nullptr) ma_anim->ResetTrigger("Work");
    if (C_SaundController::mc_this != nullptr)
      C_SaundController::mc_this->f_StopPlayers(c_usedPlayer->m_idPlayer);
    c_usedPlayer->f_ReturnPlaygraund();
  }
  c_usedPlayer = _player;
  // With an id outside the list or an empty entry the ride still runs, just without a picture of
  // the child.
  if (_idPlayer >= 0 && _idPlayer < static_cast<int>(mg_playerWork.size()) &&
      mg_playerWork[static_cast<std::size_t>(_idPlayer)] != nullptr) {
    mg_playerWork[static_cast<std::size_t>(_idPlayer)]->SetActive(true);
  }
  m_work = StartRoutine(IEWork(), "IEWork");
}

// Progress is added at the start, so a ride that is cut short by a press or by another child has
// already counted.
engine::Routine C_PlaygraundItems::IEWork() {
  if (C_Progressbar::mc_this != nullptr) {
    const engine::Vec3 p = GetTransform().Position();
    C_Progressbar::mc_this->f_AddProgress({p.x, p.y + 0.2f});
  }
  f_Trigger("Work");
  if (mg_particle != nullptr) mg_particle->SetActive(true);
  m_saund = StartRoutine(IESaundWorkPlayer(), "IESaundWorkPlayer");
  co_await engine::WaitSeconds{m_workTime};
  f_DoneWork();
}

// Reached from inside IEWork, which is about to end, so the sound routine is the one left to stop.
// The child is sent home before f_Init, which clears c_usedPlayer.
void C_PlaygraundItems::f_DoneWork() {
  StopRoutine(m_saund);
  m_saund = {};
  if (c_usedPlayer != nullptr) c_usedPlayer->f_ReturnPlaygraund();
  f_Init();
}

void C_PlaygraundItems::f_Down(engine::Vec2 _pos) {
  (void)_pos;
  if (C_UI::mc_this == nullptr || !C_UI::mc_this->m_clik) return;
  // The rider is kept in a local and released before f_Init resets the ride; f_OffPlaygraundItems
  // is used here instead of f_ReturnPlaygraund, which is for a child going home.
  if (C_Player* rider = c_usedPlayer) {
    f_StopWork();
    if (C_SaundController::mc_this != nullptr)
      C_SaundController::mc_this->f_StopPlayers(rider->m_idPlayer);
    rider->f_OffPlaygraundItems();
    f_Init();
    return;
  }
  StartRoutine(IESaundWorkPlayer(), "IESaundWorkPlayer");
  f_Trigger("Touch");
}

engine::Routine C_PlaygraundItems::IESaundWorkPlayer() {
  const int s = f_Saund(m_idItems);
  if (s < 0) co_return;
  if (c_usedPlayer == nullptr) {
    Play(s, 0);
    co_return;
  }
  // Read once before the waits, so the later clips stay on the same channel and do not need
  // c_usedPlayer again.
  const int slot = c_usedPlayer->m_idPlayer;
  // The hill has its own timeline: the start call at 0 s, a random cheer at 3.1 s and the ride's
  // sound at 4.1 s.
  if (m_idItems == 2) {
    Play(kMuvePlayers, slot);
    co_await engine::WaitSeconds{3.1f};
    Play(engine::Random::Range(0, kVoices), slot);
    co_await engine::WaitSeconds{1.0f};
    Play(s, slot);
    co_return;
  }
  // The ride's sound at once, then again a few times: the swing's swings, the trampoline's
  // bounces, the cars' and the ball pool's rounds.
  const int times = m_idItems == 0 ? 3 : m_idItems == 1 ? 8 : 3;
  // The swing sounds at 0, 1.6, 3.2 and 4.8 s. The trampoline's last repeat would fall at 8 * 0.8
  // = 6.4 s, so with the default m_workTime of 6 s f_DoneWork stops it after the one at 5.6 s.
  const float gap = m_idItems == 0 ? 1.6f : m_idItems == 1 ? 0.8f : 1.8f;
  Play(s, slot);
  for (int i = 0; i < times; ++i) {
    co_await engine::WaitSeconds{gap};
    Play(s, slot);
  }
}

}  // namespace game
