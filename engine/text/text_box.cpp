/*
 * Supplies the wrapped box's layout settings on top of those from TextRenderer. Changing the font
 * size or wrap width calls Invalidate, while setting an equal value does nothing.
 */
#include "engine/text/text_box.h"

#include <algorithm>
#include <cmath>

#include "engine/resources/field_reader.h"

namespace engine {
namespace {

// Measuring finer than this gains nothing; coarser makes wrapping visibly uneven.
constexpr int kMinMeasurePixels = 8;
constexpr int kMaxMeasurePixels = 256;

}  // namespace

TextBox::TextBox() {
  SetAnchor(TextAnchor::UpperCenter);
}

void TextBox::SetFontSize(float size) {
  if (size == m_fontSize) return;
  m_fontSize = size;
  Invalidate();
}

void TextBox::SetWrapWidth(float width) {
  if (width == m_wrapWidth) return;
  m_wrapWidth = width;
  Invalidate();
}

TextLayoutSettings TextBox::LayoutSettings() const {
  TextLayoutSettings s = BaseSettings();
  s.em = std::max(m_fontSize, 0.0f) * 0.1f;
  // A font size of 0.42 gives an em of 0.042 and 42 pixels; 0.05 would give 5 and is raised to 8.
  s.measurePixels = std::clamp(static_cast<int>(std::lround(s.em * kReferencePixelsPerUnit)),
                               kMinMeasurePixels, kMaxMeasurePixels);
  s.wrapWidth = m_wrapWidth;
  // Without a positive em the text is dropped, so the layout has no lines and no height.
  if (s.em <= 0.0f) s.text.clear();
  return s;
}

void TextBox::Load(const FieldReader& fields) {
  TextRenderer::Load(fields);
  SetFontSize(fields.Float("fontSize", m_fontSize));
  SetWrapWidth(fields.Float("wrapWidth", m_wrapWidth));
}

}  // namespace engine
