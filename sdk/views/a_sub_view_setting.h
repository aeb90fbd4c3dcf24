#pragma once
// The base of the settings screen's pages: the page's tab (its label in the active button colour
// while the page is shown, in the disabled colour otherwise), the node of its buttons, its
// buttons, and the press handling the screen passes on to the shown page.
//
// Template fields: m_keyCategory, mh_butLink (the tab), mh_transButtons, mmh_buttons.

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class GameObject;
}

namespace Vemu {

class AButton;
class ButtonTextLine;

class ASubViewSetting : public engine::Component {
 public:
  void Load(const engine::FieldReader& _fields) override;

  [[nodiscard]] const std::string& category() const { return m_keyCategory; }
  [[nodiscard]] const std::vector<AButton*>& buttons() const { return mmh_buttons; }

  virtual void Init() = 0;
  virtual void SetLanguage() = 0;
  virtual void SetPortrait() = 0;
  virtual void SetLandscape() = 0;
  virtual void OnClick(AButton& _button) = 0;
  // Shows the page and returns it; Deactivated hides it.
  virtual ASubViewSetting* Activated();
  virtual void Deactivated();

  void Show();
  void Hide();

 protected:
  // How wide a button's label may be (the button's units): its width less a margin each side.
  static const float kLabelWidth;
  [[nodiscard]] std::string Locale(const std::string& _key) const;
  // Nothing on this machine opens pages: the pressed link says so until the page shows again.
  void SayNotOpened(AButton& _button) const;
  // Lays the page's buttons out as one column: the node at (x, y) and scale, the buttons with
  // their labels fitted from the given font size, `_gap` apart from the top one at `_top`.
  void LayOutButtons(float _x, float _y, float _scale, int _fontSize, float _top, float _gap);

  std::string m_keyCategory;
  ButtonTextLine* mh_butLink = nullptr;
  engine::GameObject* mh_transButtons = nullptr;
  std::vector<AButton*> mmh_buttons;
};

}  // namespace Vemu
