/*
 * Seats a dropped child and runs the instrument while it stays. A drop enters at f_UsedItems and
 * goes through f_Used to f_Activ(true), which starts IEActiv and unmutes the track; a tap enters
 * at f_Down and goes to f_Activ(false), which leaves stopping the motion to the f_Init override.
 * c_usedPlayer marks the instrument as occupied and is what f_Down and the swap test rely on.
 */
#include "game/levels/music_room/c_music_instrument.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_saund_controller.h"
#include "game/core/c_ui.h"
#include "game/levels/music_room/c_mg_music.h"
#include "game/players/c_player.h"

namespace game {

void C_MusicInstrument::Load(const engine::FieldReader& fields) {
  e_playerAnim =
      static_cast<E_Animation>(fields.Int("e_playerAnim", static_cast<int>(e_playerAnim)));
  m_playerPos = fields.Vector3("m_playerPos", m_playerPos);
  m_scalePlayer = fields.Float("m_scalePlayer", m_scalePlayer);
  fields.Object("mt_parentPlayer", mt_parentPlayer);
  m_idInstrument = fields.Int("m_idInstrument", m_idInstrument);
}

void C_MusicInstrument::f_Init() {}

void C_MusicInstrument::f_Used(C_Player* _player) {
  if (_player == nullptr) return;
  // The same child dropped again is no swap: the count is not lowered and the child is simply
  // seated anew.
  if (c_usedPlayer != nullptr && c_usedPlayer != _player) {
    // A swap: the instrument keeps playing, so the room stays in its playing state (the drop's +1
    // restores the count) instead of falling silent for a moment and starting anew.
    if (C_MG_Music* music = C_MG_Music::f_Current()) music->f_SwapInstrument();
    C_Player* previous = c_usedPlayer;
    previous->f_SetParent();
    previous->f_SetAnimation(E_Animation::idle);
    previous->f_ReturnPlaygraund();
    previous->f_OffOnCollider(true);
  }
  c_usedPlayer = _player;
  if (mt_parentPlayer != nullptr) _player->f_SetParent(mt_parentPlayer);
  _player->f_SetPosition(m_playerPos, {m_scalePlayer, m_scalePlayer});
  _player->f_SetAnimation(e_playerAnim);
  f_Activ(true);
}

void C_MusicInstrument::f_UsedItems(C_Player* _player, int _usedPlayer) {
  (void)_usedPlayer;
  f_Used(_player);
}

void C_MusicInstrument::f_Activ(bool _activ) {
  if (_activ) {
    // Clears the running beat first, since a swap or a beat's own restart arrives here with
    // IEActiv still active and two runs would move the same parts.
    StopAllRoutines();
    StartRoutine(IEActiv(), "IEActiv");
  } else {
    f_Init();
  }
  f_PlayTrack(_activ);
}

void C_MusicInstrument::f_PlayTrack(bool _activ) const {
  if (C_SaundController* saund = C_SaundController::mc_this) {
    saund->f_PlayMusicRoom(_activ, m_idInstrument);
  }
}

engine::Routine C_MusicInstrument::IEActiv() {
  co_await engine::NextFrame{};
}

void C_MusicInstrument::f_Down(engine::Vec2 _pos) {
  (void)_pos;
  if (C_UI::mc_this == nullptr || !C_UI::mc_this->m_clik || c_usedPlayer == nullptr) return;
  C_Player* player = c_usedPlayer;
  player->f_OffMusik();
  f_Activ(false);
  // Needed although the subclasses' f_Init clears it too: the base f_Init does nothing, and a
  // leftover child would make the next drop look like a swap.
  c_usedPlayer = nullptr;
}

}  // namespace game
