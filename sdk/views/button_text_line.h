#pragma once
// A text link with a thin underline (the button's background sprite, on a child of the button):
// the settings tabs. Its collider and underline follow the label's width whenever the label or
// the layout changes.

#include "engine/text/text_anchor.h"
#include "sdk/views/a_button.h"

namespace Vemu {

class ButtonTextLine final : public AButton {
 public:
  // Sets the label's anchor and font size and fits the collider and the underline to it.
  void LayOut(engine::TextAnchor _anchor, int _fontSize, float _height);
  void SetLanguage(const std::string& _text) override;
  // Keeps the label within `_maxWidth` world units (shrunk, then wrapped) until the next LayOut;
  // 0 gives it back its whole size.
  void LimitWidth(float _maxWidth);
  // The label's width in world units.
  [[nodiscard]] float width() const;

 private:
  void Fit();

  engine::TextAnchor m_anchor = engine::TextAnchor::MiddleLeft;
  float m_height = 0.05f;
  int m_fontSize = 0;
};

}  // namespace Vemu
