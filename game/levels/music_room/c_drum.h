#pragma once
// The drum kit. While a child drums, every beat squashes the bass and snare drums from their
// feet, tilts the cymbal (part 0 of mt_plates_paltes) by a new angle and bobs the two toms
// (parts 1 and 2); each beat takes 1 to 1.25 s. f_Init puts every part back at rest.

#include <array>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/core/vec.h"
#include "game/levels/music_room/c_music_instrument.h"

namespace game {

class C_Drum : public C_MusicInstrument {
 public:
  void Load(const engine::FieldReader& fields) override;

  void f_Init() override;
  engine::Routine IEActiv() override;

 private:
  engine::GameObject* mt_plates_0 = nullptr;
  engine::GameObject* mt_plates_1 = nullptr;
  std::vector<engine::GameObject*> mt_plates_paltes;  // cymbal, tom, tom
  // 0: the cymbal's rest rotation (Euler degrees, z used); 1, 2: the toms' rest local positions.
  std::array<engine::Vec3, 3> m_platesPos{};
  engine::AnimationCurve ac_plateScaleX = engine::AnimationCurve::Linear(0, 1, 1, 1);
  engine::AnimationCurve ac_plateScaleY = engine::AnimationCurve::Linear(0, 1, 1, 1);
  engine::AnimationCurve ac_plateRotate = engine::AnimationCurve::Linear(0, 0, 1, 0);
  engine::AnimationCurve ac_plateMuveX = engine::AnimationCurve::Linear(0, 0, 1, 0);
  engine::AnimationCurve ac_plateMuveX_0 = engine::AnimationCurve::Linear(0, 0, 1, 0);

  // Part i of mt_plates_paltes, or null when the scene gave fewer.
  [[nodiscard]] engine::GameObject* f_Part(std::size_t _i) const;
};

}  // namespace game
