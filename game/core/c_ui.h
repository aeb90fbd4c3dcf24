#pragma once
// The in-game buttons by index (0 quit, 1 rate, 2 settings, 3 sound, 4 play, 5 back, 6 next; an
// element may be empty), their actions, and the click gate m_clik that every touchable game item
// checks before it reacts. Quit and settings go to the SDK through the seam.

#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "game/core/e_buttons.h"

namespace engine {
class GameObject;
}

namespace game {

class C_Button;

class C_UI : public engine::Component {
 public:
  void Load(const engine::FieldReader& fields) override;
  ~C_UI() override;

  void f_Init();
  void f_ActivButton(int _idButton);
  void f_DiactivButton(int _idButton);
  void f_WaitButton(int _idButton);
  // Puts the button straight back to hidden, with no slide and no sound.
  void f_HideButton(int _idButton);
  void f_Clik(E_Buttons _enum);

  // The button at an index, or null for an empty element or an index outside the array.
  [[nodiscard]] C_Button* Button(int _idButton) const;

  std::vector<C_Button*> c_button;
  engine::GameObject* mt_leftAnchor = nullptr;
  engine::GameObject* mt_rightAnchor = nullptr;
  bool m_clik = false;
  engine::AnimationCurve ac_clik;

  static inline C_UI* mc_this = nullptr;
};

}  // namespace game
