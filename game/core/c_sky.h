#pragma once
// The animated sky behind the levels: clouds drift right and re-enter on the left at a random
// height and speed; the sun breathes, turns slowly and wobbles its rays in five-second cycles.
// All ranges are scene values.

#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace engine {
class GameObject;
}

namespace game {

class C_Sky : public engine::Component {
 public:
  void Load(const engine::FieldReader& fields) override;
  void Update() override;

 private:
  std::vector<engine::GameObject*> mt_cloud;
  engine::Vec2 m_minMaxPosX{-3.8f, 3.8f};
  engine::Vec2 m_minMaxPosY{0.7f, 1.3f};
  std::vector<float> m_speedRandom;
  engine::GameObject* mt_sun = nullptr;
  std::vector<engine::GameObject*> mt_sun_0;
  engine::AnimationCurve ac_scaleSun = engine::AnimationCurve::EaseInOut(0, 1, 1, 1);
  float m_step = 1;
  float m_rotate = 0;
  float m_muve[8] = {};
};

}  // namespace game
