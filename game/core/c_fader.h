#pragma once
// The game's own black fade between levels: darkens for a second while the music fades out,
// calls back at full black, asks the ads facade for an interstitial and stays black until its
// closed callback, then clears for a second and calls back again. While an SDK screen covers the
// game (its blockers hold the pointer) the fade stands still, and so does the change it carries.

#include <functional>

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class C_Fader : public engine::Component {
 public:
  using f_ActivWorkFader = std::function<void()>;
  using f_DoneWorkFader = std::function<void()>;

  void Load(const engine::FieldReader& fields) override;
  void Update() override;

  void f_Init();
  void f_Show(f_ActivWorkFader _onFaderShow, f_DoneWorkFader _onFaderHide);
  void f_OnShow();

  [[nodiscard]] float Step() const { return m_step; }
  [[nodiscard]] bool IsOn() const { return m_isOn; }

  static inline C_Fader* mc_this = nullptr;
  ~C_Fader() override;

 private:
  void f_SetAlpha(float _alpha);

  f_ActivWorkFader mf_activWorkFader;
  f_DoneWorkFader mf_doneWorkFader;
  engine::SpriteRenderer* m_spRen = nullptr;
  engine::AnimationCurve ac_color = engine::AnimationCurve::Linear(0, 0, 1, 1);
  bool m_isOn = false;
  float m_step = 0.0f;
};

}  // namespace game
