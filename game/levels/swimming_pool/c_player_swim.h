#pragma once
// A swimmer: the carrier of one child in the swimming pool (the child of its slot stands under
// it). It waits on the deck at m_startPos, jumps into its lane at m_poolPos (local to the
// scrolling water, which it then rides), and swims to the finish: the child's swimmer (m_speed 0)
// at the pace the swim button gives it (m_ofssetSpeed), a computer swimmer (m_speed above 0) at a
// random steady pace drawn when the race starts. At the finish it tells the player controller.

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "game/core/c_swimmer.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class C_PlayerSwim : public engine::Component, public C_Swimmer {
 public:
  void Load(const engine::FieldReader& fields) override;

  // Back on the deck for slot _id: no pace, splash hidden, under _parent at m_startPos.
  void f_Init(engine::GameObject* _parent, int _id);
  // The jump from where it stands into its lane; ends with the splash and the child's voice.
  engine::Routine IEGoToSwimmingPool();
  // The crossing to the finish; ends with the player controller's f_DoneSwim.
  engine::Routine IESwim();
  void f_AddSpeed(float _speed) { m_ofssetSpeed = _speed; }

  [[nodiscard]] float Speed() const { return m_speed; }
  [[nodiscard]] float OffsetSpeed() const { return m_ofssetSpeed; }
  [[nodiscard]] engine::Vec2 PoolPos() const { return m_poolPos; }
  [[nodiscard]] bool IsSplashing() const;
  [[nodiscard]] int f_PlayerId() const override { return m_playerId; }

  int m_playerId = 0;

 private:
  // The carried transform (mt_trans, else the swimmer's own).
  [[nodiscard]] engine::Transform& f_Trans() const;
  void f_Splash();
  void f_Done();

  engine::ParticleSystem* mp_particle = nullptr;
  engine::GameObject* mt_trans = nullptr;
  engine::AnimationCurve ac_muveX = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve ac_muveY = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::Vec3 m_startPos{};
  engine::Vec2 m_poolPos{};
  float m_speed = 0;
  float m_ofssetSpeed = 0;
};

}  // namespace game
