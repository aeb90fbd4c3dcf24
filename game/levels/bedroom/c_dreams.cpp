/*
 * Runs an endless chain of dreams as routines. f_ActivDreams picks a picture and starts IEActiv,
 * which waits, grows the bubbles, shows the picture, shrinks the bubbles and calls f_ActivDreams
 * again. The chain has no end of its own, so a tap and f_DoneGame break it with StopAllRoutines.
 * The collider is on only from the first growing bubble until the shrinking begins, and taps also
 * need the open click gate.
 */
#include "game/levels/bedroom/c_dreams.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/resources/field_reader.h"
#include "game/levels/bedroom/bedroom_support.h"
#include "game/players/c_player_controller.h"

namespace game {
namespace {
// Scale per second: a bubble takes 0.4 s to grow or shrink, so three take about 1.2 s.
constexpr float kBubbleSpeed = 2.5f;
}  // namespace

void C_Dreams::Load(const engine::FieldReader& fields) {
  fields.Component("mp_particle", mp_particle);
  fields.Objects("mt_transDreams", mt_transDreams);
  fields.Objects("mg_dreams", mg_dreams);
  m_id = fields.Int("m_id", m_id);
  // Counts the names written in the scene field, not the objects found for them.
  bedroom::CheckCount(fields, "mt_transDreams", fields.Strings("mt_transDreams").size(), 3);
}

void C_Dreams::f_ScaleBubble(int _i, float _s) {
  if (engine::GameObject* bubble = bedroom::At(mt_transDreams, _i)) {
    bubble->GetTransform().SetLocalScale({_s, _s, 1});
  }
}

void C_Dreams::f_HidePictures() {
  for (engine::GameObject* picture : mg_dreams) {
    if (picture != nullptr) picture->SetActive(false);
  }
}

int C_Dreams::ShownPicture() const {
  // Pictures are tested in the hierarchy, so a hidden dream object gives -1 even if a picture's
  // own flag is set.
  for (std::size_t i = 0; i < mg_dreams.size(); ++i) {
    if (mg_dreams[i] != nullptr && mg_dreams[i]->IsActiveInHierarchy()) return static_cast<int>(i);
  }
  return -1;
}

void C_Dreams::f_Init() {
  if (mp_particle != nullptr) {
    // Points into the particle system, which owns the emission settings; it stays null until
    // f_Init has run with a system present.
    mp_emmision = &mp_particle->Emission();
    mp_emmision->enabled = false;
  }
  for (int i = 0; i < static_cast<int>(mt_transDreams.size()); ++i) f_ScaleBubble(i, 0);
  f_OffOnCollider(false);
  f_HidePictures();
  Object().SetActive(false);
}

void C_Dreams::f_ActivDreams() {
  f_HidePictures();
  Object().SetActive(true);
  // Without pictures the object is shown but no routine starts.
  if (mg_dreams.empty()) return;
  const int picture = engine::Random::Range(0, static_cast<int>(mg_dreams.size()));
  StartRoutine(IEActiv(picture), "IEActiv");
}

engine::Routine C_Dreams::IEActiv(int _id) {
  f_OffOnCollider(false);
  // The random wait keeps the sleepers' dreams from running in step.
  co_await engine::WaitSeconds{engine::Random::Range(0.0f, 2.0f)};
  co_await StartRoutine(IEActivDreams(), "IEActivDreams");
  engine::GameObject* picture = bedroom::At(mg_dreams, _id);
  if (picture != nullptr) picture->SetActive(true);
  co_await engine::WaitSeconds{5.0f};
  if (picture != nullptr) picture->SetActive(false);
  co_await StartRoutine(IEDiactivDreams(), "IEDiactivDreams");
  // Starts the next round as a new routine with a new picture, and this one then ends.
  f_ActivDreams();
}

engine::Routine C_Dreams::IEActivDreams() {
  f_OffOnCollider(true);
  for (int i = 0; i < static_cast<int>(mt_transDreams.size()); ++i) {
    float s = 0;
    while (s < 1) {
      // The cap makes the last step land on exactly 1, whatever the frame time.
      s = std::min(1.0f, s + kBubbleSpeed * engine::Time::DeltaTime());
      f_ScaleBubble(i, s);
      co_await engine::NextFrame{};
    }
  }
}

engine::Routine C_Dreams::IEDiactivDreams() {
  f_OffOnCollider(false);
  // Shrinks in the reverse of the growing order, so the last bubble goes first.
  for (int i = static_cast<int>(mt_transDreams.size()) - 1; i >= 0; --i) {
    float s = 1;
    while (s > 0) {
      s -= kBubbleSpeed * engine::Time::DeltaTime();
      f_ScaleBubble(i, std::max(0.0f, s));
      co_await engine::NextFrame{};
    }
    f_ScaleBubble(i, 0);
  }
}

void C_Dreams::f_Down(engine::Vec2 _pos) {
  (void)_pos;
  if (bedroom::f_Clik()) f_ClikDreams();
}

void C_Dreams::f_ClikDreams() {
  if (C_PlayerController* controller = C_PlayerController::mc_this) controller->f_Dreams(m_id);
  if (mp_particle != nullptr && mp_emmision != nullptr) {
    // One burst per tap: the sparkles' cycle plays once from its start and the system stops by
    // itself, so no emission is left running after the tap.
    mp_emmision->enabled = true;
    mp_particle->Stop();
    mp_particle->Play();
  }
  // Must come before f_ActivDreams, or it would stop the new dream too. The bubbles are then set
  // to 0 because the stopped routine may have left them at any size.
  StopAllRoutines();
  for (int i = 0; i < static_cast<int>(mt_transDreams.size()); ++i) f_ScaleBubble(i, 0);
  f_ActivDreams();
}

void C_Dreams::f_DoneGame() {
  StopAllRoutines();
  Object().SetActive(false);
}

}  // namespace game
