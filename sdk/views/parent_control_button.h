#pragma once
// A number button of the parental gate: shows its number as its label. A language switch never
// changes the label.

#include "sdk/views/a_button.h"

namespace Vemu {

class ParentControlButton final : public AButton {
 public:
  [[nodiscard]] int number() const { return m_number; }
  void SetNumber(int _number);
  // The button's picture, with the collider sized to it.
  void SetSprite(std::shared_ptr<const engine::Sprite> _sprite, float _x, float _y);
  void SetLanguage(const std::string& _text) override { (void)_text; }

 private:
  int m_number = 0;
};

}  // namespace Vemu
