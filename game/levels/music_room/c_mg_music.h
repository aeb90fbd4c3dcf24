#pragma once
// Level 7, the music room: a drum kit, a stage with a guitar and a spotlight, and a synthesizer.
// A child dragged onto an instrument plays it and that instrument's track joins the others in
// step; while anybody plays, the background music is off, the loudspeakers pump, the floor lights
// up and a star flies to the bar every 5 seconds. When the last child is taken off, a new
// background track and a new set of instrument tracks are chosen and the room is silent again.
// The full bar brings up `next`; play goes on.
//
// Whatever way the level is left (`next`, or `back` while the win routine may still be running),
// f_Diactiv stops the instrument tracks and gives the background source back, so the rest of the
// session has its music.

#include <optional>
#include <vector>

#include "game/core/c_level.h"

namespace engine {
class GameObject;
}

namespace game {

class C_MusicInstrument;
class C_SpeakerWork;

class C_MG_Music : public C_Level {
 public:
  void Load(const engine::FieldReader& fields) override;

  void f_StartGame() override;
  engine::Routine IEActiv() override;
  engine::Routine IEDiactiv() override;
  void f_Diactiv() override;
  [[nodiscard]] std::optional<S_AutoplayMove> f_AutoplayMove() override;

  // +1 when a child starts playing an instrument, -1 when one stops.
  void f_ActivInstrument(int _add) override;
  // A child took another's place on an instrument: the count drops by one without the silent
  // phase, and the drop's f_ActivInstrument(1) brings it back, so a swap changes nothing else.
  void f_SwapInstrument();
  engine::Routine IEWaitProgress();

  // The running level when it is the music room, else null.
  [[nodiscard]] static C_MG_Music* f_Current();

  [[nodiscard]] int Count() const { return m_count; }
  [[nodiscard]] bool Play() const { return m_play; }
  [[nodiscard]] bool IsWaitingProgress() const;
  [[nodiscard]] const std::vector<C_MusicInstrument*>& Instruments() const {
    return c_musicInstrument;
  }
  [[nodiscard]] const std::vector<C_SpeakerWork*>& Speakers() const { return c_speakerWork; }
  [[nodiscard]] engine::GameObject* FloorLight() const { return mg_particleLightFloor; }

 private:
  void f_InitItems();
  void f_Speakers(bool _activ);
  static void f_BackgroundSource(bool _enabled);

  std::vector<C_MusicInstrument*> c_musicInstrument;  // drum kit, stage, synthesizer
  std::vector<C_SpeakerWork*> c_speakerWork;          // left, right
  engine::GameObject* mg_particleLightFloor = nullptr;
  bool m_play = false;
  int m_count = 0;
  engine::RoutineHandle m_waitProgress;
};

}  // namespace game
