/*
 * Pumps a loudspeaker by scaling mt_trans along two curves, one beat per run of IEActiv. The
 * routine ends by calling f_ActivSpeaker(true), which starts the next run, and m_pump holds the
 * handle of the current one. f_Init stops that run, turns the notes off and restores scale 1,
 * which is also how f_ActivSpeaker(false) works.
 */
#include "game/levels/music_room/c_speaker_work.h"

#include "engine/anim/curve_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/resources/field_reader.h"
#include "game/levels/music_room/s_beat.h"

namespace game {

void C_SpeakerWork::Load(const engine::FieldReader& fields) {
  fields.Object("mt_trans", mt_trans);
  ac_scaleSpeakerX = engine::ReadCurve(fields, "ac_scaleSpeakerX", ac_scaleSpeakerX);
  ac_scaleSpeakerY = engine::ReadCurve(fields, "ac_scaleSpeakerY", ac_scaleSpeakerY);
  fields.Component("mp_particle", mp_particle);
}

bool C_SpeakerWork::IsPumping() const {
  return m_pump.IsValid() && IsRoutineRunning(m_pump);
}

bool C_SpeakerWork::IsEmitting() const {
  return mp_particle != nullptr && mp_particle->IsEmitting();
}

void C_SpeakerWork::f_Init() {
  StopRoutine(m_pump);
  m_pump = {};
  if (mp_particle != nullptr) mp_particle->Emission().enabled = false;
  if (mt_trans != nullptr) mt_trans->GetTransform().SetLocalScale({1, 1, 1});
}

void C_SpeakerWork::f_ActivSpeaker(bool _activ) {
  if (!_activ) {
    f_Init();
    return;
  }
  if (mp_particle != nullptr) {
    mp_particle->Emission().enabled = true;
    // This is reached again on every beat, so an effect already playing is not started anew.
    if (!mp_particle->IsPlaying()) mp_particle->Play();
  }
  // Every change of the room's count switches the speakers on again: one pump at a time.
  StopRoutine(m_pump);
  m_pump = StartRoutine(IEActiv(), "IEActiv");
}

engine::Routine C_SpeakerWork::IEActiv() {
  for (S_Beat beat; beat.f_Next();) {
    if (mt_trans != nullptr) {
      mt_trans->GetTransform().SetLocalScale(
          {ac_scaleSpeakerX.Evaluate(beat.m_step), ac_scaleSpeakerY.Evaluate(beat.m_step), 1});
    }
    co_await engine::NextFrame{};
  }
  // Must stay the last statement: f_ActivSpeaker stops m_pump, which is this very routine, before
  // it starts the next.
  f_ActivSpeaker(true);
}

}  // namespace game
