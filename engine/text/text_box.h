#pragma once
// A block of running text wrapped to a width: documents, descriptions. Words wrap at blanks and
// hyphens; Chinese, Japanese and Thai may break between any two characters. The font size is in
// tenths of a local unit per em (0.42 gives an em of 0.042 units); the wrap width and every
// reported size are in local units. The box lays out at a fixed reference density, so
// NeededHeight is right before the first frame and does not depend on the camera; the picture is
// rasterized at the density of the camera that draws it, and only lines on or near the frame are
// kept on the device.

#include "engine/text/text_renderer.h"

namespace engine {

class TextBox : public TextRenderer {
 public:
  // Pixels per local unit the text is measured at: about the SDK screens' density on a phone.
  static constexpr float kReferencePixelsPerUnit = 1000.0f;

  TextBox();

  [[nodiscard]] float FontSize() const { return m_fontSize; }
  void SetFontSize(float size);
  // 0 or less: no wrapping, each paragraph on one line.
  [[nodiscard]] float WrapWidth() const { return m_wrapWidth; }
  void SetWrapWidth(float width);

  // The height the text needs at the current width, local units; 0 for an empty text.
  [[nodiscard]] float NeededHeight() const { return Layout().Height(); }
  [[nodiscard]] int LineCount() const { return static_cast<int>(Layout().Lines().size()); }

  // Fields: fontSize, wrapWidth and those of TextRenderer. The anchor places the box (the wrap
  // width wide, NeededHeight high) around the object's origin; the default is upper centre.
  void Load(const FieldReader& fields) override;

 protected:
  [[nodiscard]] TextLayoutSettings LayoutSettings() const override;

 private:
  float m_fontSize = 1.0f;
  float m_wrapWidth = 0.0f;
};

}  // namespace engine
