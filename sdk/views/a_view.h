#pragma once
// The base of every SDK screen. A screen is shown by activating its object and hidden by
// deactivating it, so a hidden screen gets no frames. Every frame in which the primary pointer
// goes down, the topmost shown screen (the one shown last) looks for the 2D collider under the
// pointer through the SDK camera and, when it is one of its own buttons, presses it with its
// OnClick as the handler. One press at a time per screen: while one of its buttons plays its
// press, a tap on another is ignored, so two buttons pressed together never both act (a close
// and a page opening racing each other). Screens below the topmost take no taps, so a screen under
// the parental gate never sees the gate's taps.
//
// Template field: m_keyCategory, the prefix of every text key of the screen.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "sdk/views/e_button.h"
#include "sdk/views/i_a_view.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace Vemu {

class AButton;

class AView : public engine::Component, public IAView {
 public:
  static constexpr int kLayer = 5;

  void Load(const engine::FieldReader& _fields) override;
  void Update() override { OnUpdate(); }
  void OnEnable() override;
  void OnDisable() override;
  ~AView() override;

  [[nodiscard]] const std::string& category() const { return m_keyCategory; }

  // Registers the screen and hides it (only the first time).
  virtual void Init() = 0;
  // The per-frame hit test.
  virtual void OnUpdate();
  // The back key (Escape) on the topmost screen: the press of its close button (the button
  // marked _QUIT or _CANCEL); nothing on a screen without one.
  virtual void OnBack();
  void Show();
  virtual void Hide();
  [[nodiscard]] bool isShown() const;
  // One of the screen's buttons is playing its press.
  [[nodiscard]] bool isPressing() const;
  // The button the autoplay's finger presses next on this screen: one that leads back to the
  // game (never out of the program, never out to a page); null while nothing should be pressed.
  [[nodiscard]] virtual AButton* autoplayButton() const { return nullptr; }

  // The active language is written right to left: the screens lay themselves out mirrored.
  [[nodiscard]] static bool isRightToLeft();
  // The shown screen that takes taps; null when none is shown.
  [[nodiscard]] static AView* topmost();
  // The frontmost SDK collider under the primary pointer's press this frame; null when the
  // pointer did not go down this frame, there is no SDK camera or nothing is there.
  [[nodiscard]] static engine::BoxCollider2D* ColliderUnderPress();
  // The SDK camera's world point of a screen position in pixels.
  [[nodiscard]] static engine::Vec2 ScreenToWorld(engine::Vec2 _pixels);

 protected:
  // Presses the first of this screen's buttons whose kind is one of `_kinds`, as a tap would.
  void PressFirst(std::initializer_list<EButton::E> _kinds);
  // Runs `_atBlack` behind the SDK fader once the screen is black, then fades back in; at once
  // when there is no fader. Full-screen pages open and close this way.
  static void ThroughBlack(std::function<void()> _atBlack);
  // A full-screen page's frame: `_back` stretched over the whole screen, `_quit` with a generous
  // collider in its top right corner at depth `_quitZ`.
  static void LayOutFullScreenPage(engine::SpriteRenderer* _back, AButton* _quit, bool _isPortrait,
                                   float _quitZ);
  // The text of a key of this screen ("title1") in the active language.
  [[nodiscard]] std::string Locale(const std::string& _key) const;
  // Presses the button on the collider if it belongs to this screen.
  void ClickCollider(engine::BoxCollider2D* _collider);

  std::string m_keyCategory;

 private:
  static std::vector<AView*>& Shown();
};

}  // namespace Vemu
