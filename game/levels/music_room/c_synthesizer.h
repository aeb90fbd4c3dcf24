#pragma once
// The synthesizer. While a child plays it, the keyboard squashes from its foot in rhythm, 1 to
// 1.25 s a beat. The player stands behind the keyboard at a depth of its own (m_zPosPlayer, by
// child id), so that every child's arms fall in front of or behind the keys as drawn.

#include <vector>

#include "engine/anim/animation_curve.h"
#include "game/levels/music_room/c_music_instrument.h"

namespace game {

class C_Synthesizer : public C_MusicInstrument {
 public:
  void Load(const engine::FieldReader& fields) override;

  void f_Init() override;
  void f_Used(C_Player* _player) override;
  engine::Routine IEActiv() override;

 private:
  engine::GameObject* mt_trans = nullptr;
  engine::AnimationCurve ac_scaleX = engine::AnimationCurve::Linear(0, 1, 1, 1);
  engine::AnimationCurve ac_scaleY = engine::AnimationCurve::Linear(0, 1, 1, 1);
  std::vector<float> m_zPosPlayer;
};

}  // namespace game
