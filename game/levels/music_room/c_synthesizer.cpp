/*
 * Squashes the keyboard in time with S_Beat and seats each child at its own depth. IEActiv lasts
 * one beat and then calls f_Activ(true) to run again, until f_Init stops it and restores scale 1.
 * f_Used lets the base class do the whole seating and afterwards corrects only the position.
 */
#include "game/levels/music_room/c_synthesizer.h"

#include "engine/anim/curve_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/resources/field_reader.h"
#include "game/levels/music_room/s_beat.h"
#include "game/players/c_player.h"

namespace game {

void C_Synthesizer::Load(const engine::FieldReader& fields) {
  C_MusicInstrument::Load(fields);
  fields.Object("mt_trans", mt_trans);
  ac_scaleX = engine::ReadCurve(fields, "ac_scaleX", ac_scaleX);
  ac_scaleY = engine::ReadCurve(fields, "ac_scaleY", ac_scaleY);
  m_zPosPlayer = fields.Floats("m_zPosPlayer");
  if (m_zPosPlayer.size() != 6) {
    engine::Log::Error("game", "%s: C_Synthesizer m_zPosPlayer has %zu depths, not 6",
                       fields.Context().c_str(), m_zPosPlayer.size());
  }
}

void C_Synthesizer::f_Init() {
  c_usedPlayer = nullptr;
  StopRoutine("IEActiv");
  if (mt_trans != nullptr) mt_trans->GetTransform().SetLocalScale({1, 1, 1});
}

void C_Synthesizer::f_Used(C_Player* _player) {
  // The base goes first because it places the child at m_playerPos; called later, it would
  // overwrite the depth chosen below.
  C_MusicInstrument::f_Used(_player);
  if (_player == nullptr) return;
  const int id = _player->m_usedPlayer;
  // An id outside the list, such as -1, or 6 with six depths, falls back to the common
  // m_playerPos.z.
  const float z = id >= 0 && id < static_cast<int>(m_zPosPlayer.size())
                      ? m_zPosPlayer[static_cast<std::size_t>(id)]
                      : m_playerPos.z;
  _player->f_SetPosition({m_playerPos.x, m_playerPos.y, z}, {m_scalePlayer, m_scalePlayer});
}

engine::Routine C_Synthesizer::IEActiv() {
  for (S_Beat beat; beat.f_Next();) {
    const float step = beat.m_step;
    if (mt_trans != nullptr) {
      mt_trans->GetTransform().SetLocalScale(
          {ac_scaleX.Evaluate(step), ac_scaleY.Evaluate(step), 1});
    }
    co_await engine::NextFrame{};
  }
  f_Activ(true);
}

}  // namespace game
