#pragma once
// The in-game buttons by index (0 quit, 1 rate, 2 settings, 3 sound, 4 play, 5 back, 6 next; an
// element may be empty), their actions, and the click gate m_clik that every touchable game item
// checks before it reacts. Quit and settings go to the SDK through the seam.
//
// It also keeps the game's view on the screen as the screen is now: every frame, when the output
// changed size (a resize, full screen, a turn to portrait), the edge anchors move to the new
// edges and the buttons hanging under them follow. The main camera shows at least kMinViewWidth
// world units across (narrower screens get more floor and sky).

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

  // The narrowest view the levels are laid out for: 4:3 at the scene's view height of 3.
  static constexpr float kMinViewWidth = 4.0f;

  void f_Init();
  void Update() override;
  // Fits the camera and places the anchors for the current output size; cheap when nothing
  // changed.
  void f_FitScreen();
  void f_ActivButton(int _idButton);
  void f_DiactivButton(int _idButton);
  void f_WaitButton(int _idButton);
  // Puts the button straight back to hidden, with no slide and no sound.
  void f_HideButton(int _idButton);
  void f_Clik(E_Buttons _enum);

  // The click gate's three doors. A level change holds the gate shut from the moment it is asked
  // for (a change button pressed, a level's timer) until the next level's opening routine opens
  // it with f_OpenLevelClik; f_OpenClik, for everything else that reopens it (a toy landed, a
  // child walked back, the sound toggled, an SDK screen answered), does nothing meanwhile.
  void f_HoldClik();
  void f_OpenClik();
  void f_OpenLevelClik();
  [[nodiscard]] bool IsClikHeld() const { return m_clikHeld; }
  // A change button (play, back, next) has been pressed and is bouncing: its change is on its
  // way, and a level's own timer yields to it rather than take the level elsewhere.
  void f_PressChange(bool _pressed) { m_changePressed = _pressed; }
  [[nodiscard]] bool IsChangePressed() const { return m_changePressed; }

  // The button at an index, or null for an empty element or an index outside the array.
  [[nodiscard]] C_Button* Button(int _idButton) const;

  std::vector<C_Button*> c_button;
  engine::GameObject* mt_leftAnchor = nullptr;
  engine::GameObject* mt_rightAnchor = nullptr;
  bool m_clik = false;
  engine::AnimationCurve ac_clik;

  static inline C_UI* mc_this = nullptr;

 private:
  bool m_clikHeld = false;
  bool m_changePressed = false;
  int m_fittedWidth = 0;
  int m_fittedHeight = 0;
};

}  // namespace game
