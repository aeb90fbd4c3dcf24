#pragma once
// The progress bar of stars: a level shows it with its target, each finished task sends a star
// from the pool, each arriving star grows the fill, and when the fill reaches the target `next`
// (button 6) appears, once per level. Stars that arrive after that make the children cheer and
// the bar pulse. Taking the bar down stops its fill and every star in flight, so nothing fills
// the bar or shows `next` after the level has let it go.
//
// On a narrow view the bar shrinks (about its own object's origin, its shown height kept) so that
// it stays clear of the buttons in the top corners: m_reach is how far the bar reaches left and
// right of that origin, m_edgeClear how much of each screen edge the corner buttons take.

#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace engine {
class GameObject;
}

namespace game {

class C_Star;

class C_Progressbar : public engine::Component {
 public:
  void Load(const engine::FieldReader& fields) override;
  ~C_Progressbar() override;

  void f_Init();
  void Update() override;
  void f_ResetBar();
  void f_ActivBar(int _maxCountBar);
  void f_AddProgress(engine::Vec2 _pos);
  void f_StarDone();
  [[nodiscard]] bool f_DiactivBar();

  [[nodiscard]] bool Done() const { return m_done; }
  [[nodiscard]] float Fill() const;
  [[nodiscard]] bool IsUp() const { return m_isUp; }
  [[nodiscard]] const std::vector<C_Star*>& Stars() const { return c_star; }

  static inline C_Progressbar* mc_this = nullptr;
  // The children's cheer when the bar is full, set by the children's controller (which sits above
  // the bar and knows them); nothing while no children are in the scene.
  static inline void (*ms_cheer)() = nullptr;

 private:
  engine::Routine IEActiv();
  engine::Routine IEDiactiv();
  engine::Routine IEFill();
  engine::Routine IEPulse();
  void f_CheckDone();
  void f_SetFill(float _x);

  engine::GameObject* mt_trans = nullptr;
  engine::GameObject* mt_progress = nullptr;
  engine::AnimationCurve ac_muveBar = engine::AnimationCurve::EaseInOut(0, 2.0f, 1, 1.25f);
  engine::AnimationCurve ac_progress = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  std::vector<C_Star*> c_star;
  bool m_done = false;
  bool m_isUp = false;
  float m_count = 0;
  float m_maxCountBar = 20;
  engine::Vec2 m_reach{1.2f, 1.45f};
  float m_edgeClear = 0.85f;
};

}  // namespace game
