#pragma once
// A line or a few lines of text in the world: labels, titles, numbers. The font size is in font
// pixels and the character size scales them into the world: one em is fontSize × characterSize
// × 0.1 local units. Lines break only at "\n". Measures (Width, CharacterAdvances) are valid at
// any time, before the first frame too; the picture is rasterized at the density of the camera
// that draws it and kept until the text, its size or that density changes.

#include <string_view>
#include <vector>

#include "engine/text/text_renderer.h"

namespace engine {

class TextMesh : public TextRenderer {
 public:
  static constexpr int kDefaultFontSize = 16;  // used for a font size of 0 or less

  [[nodiscard]] int FontSize() const { return m_fontSize; }
  void SetFontSize(int size);
  [[nodiscard]] float CharacterSize() const { return m_characterSize; }
  void SetCharacterSize(float size);

  // The widest line in world units: characterSize × the sum of the line's advances at the font
  // size × |world x scale| × 0.1. Characters no font has add nothing.
  [[nodiscard]] float Width() const;
  // Each code point's advance in world units, in text order; the advances of a line add up to
  // its width, and line breaks count 0.
  [[nodiscard]] std::vector<float> CharacterAdvances() const;
  // The width (world units, widest line) that `text` would have in this mesh's font and size.
  [[nodiscard]] float MeasureWidth(std::string_view text) const;

  // Fields: fontSize, characterSize and those of TextRenderer.
  void Load(const FieldReader& fields) override;

 protected:
  [[nodiscard]] TextLayoutSettings LayoutSettings() const override;

 private:
  [[nodiscard]] float WorldScaleX() const;

  int m_fontSize = 0;
  float m_characterSize = 1.0f;
};

}  // namespace engine
