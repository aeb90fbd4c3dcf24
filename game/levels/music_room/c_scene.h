#pragma once
// The stage with the guitar, the microphone, a row of lamps and a spotlight. While a child sings
// there the guitar leaves its stand (the child plays it), the lamps change to random colours of
// mc_color every 1 to 1.25 s, and the spotlight opens from a thin line and then sways above the
// singer. f_Init puts the guitar back, the lamps white and the spotlight shut.

#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/core/color.h"
#include "game/levels/music_room/c_music_instrument.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class C_Scene : public C_MusicInstrument {
 public:
  void Load(const engine::FieldReader& fields) override;

  void f_Init() override;
  void f_Activ(bool _activ) override;
  engine::Routine IEActiv() override;
  engine::Routine IEMuveLight();

 private:
  engine::GameObject* mt_lightPlayer = nullptr;
  engine::SpriteRenderer* ms_lightPlayerSR = nullptr;
  std::vector<engine::SpriteRenderer*> ms_spriteRender;
  std::vector<engine::Color> mc_color;
  engine::GameObject* mg_guitara = nullptr;
  engine::AnimationCurve ac_scaleX = engine::AnimationCurve::Linear(0, 1, 1, 1);
  engine::AnimationCurve ac_scaleY = engine::AnimationCurve::Linear(0, 1, 1, 1);
  engine::AnimationCurve ac_muveLight = engine::AnimationCurve::EaseInOut(0, 0, 1, 0);
};

}  // namespace game
