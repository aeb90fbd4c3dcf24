#pragma once
// One of the two loudspeakers. Switched on, it pumps from its foot, 1 to 1.25 s a beat, and its
// particle effect sends notes up; switched off it stands still at scale 1 with no notes. Switching
// it on while it pumps starts the beat afresh instead of running a second pump beside the first.

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

class C_SpeakerWork : public engine::Component {
 public:
  void Load(const engine::FieldReader& fields) override;

  void f_Init();
  void f_ActivSpeaker(bool _activ);
  engine::Routine IEActiv();

  [[nodiscard]] bool IsPumping() const;
  [[nodiscard]] bool IsEmitting() const;

 private:
  engine::GameObject* mt_trans = nullptr;
  engine::AnimationCurve ac_scaleSpeakerX = engine::AnimationCurve::Linear(0, 1, 1, 1);
  engine::AnimationCurve ac_scaleSpeakerY = engine::AnimationCurve::Linear(0, 1, 1, 1);
  engine::ParticleSystem* mp_particle = nullptr;
  engine::RoutineHandle m_pump;
};

}  // namespace game
