#pragma once
// A toy that answers a press on its collider at once: a springy pop of its scale, its sound, and
// a burst from the particle system given as "sparkles" (when there is one).

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace app {

class DemoTapToy : public engine::Component {
 public:
  void Load(const engine::FieldReader& fields) override;
  void Awake() override;
  void OnPointerDown() override;

  [[nodiscard]] int Taps() const { return m_taps; }

 private:
  engine::Routine IEPop();

  engine::AnimationCurve m_pop;
  float m_popSeconds = 0.45f;
  engine::GameObject* m_sparkles = nullptr;
  engine::AudioSource* m_sound = nullptr;
  engine::Vec3 m_restScale{1, 1, 1};
  int m_taps = 0;
};

}  // namespace app
