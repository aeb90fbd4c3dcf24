/*
 * Derives the layout settings from font size and character size, and scales local measures to
 * world units by the object's x scale. Width and CharacterAdvances read the mesh's own layout;
 * MeasureWidth builds a temporary one.
 */
#include "engine/text/text_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/resources/field_reader.h"

namespace engine {

void TextMesh::SetFontSize(int size) {
  if (size == m_fontSize) return;
  m_fontSize = size;
  Invalidate();
}

void TextMesh::SetCharacterSize(float size) {
  if (size == m_characterSize) return;
  m_characterSize = size;
  Invalidate();
}

TextLayoutSettings TextMesh::LayoutSettings() const {
  TextLayoutSettings s = BaseSettings();
  // A font size of 0 becomes 16, and larger ones stop at 1024. The em uses this adjusted value: 16
  // pixels at character size 1 give 1.6.
  s.measurePixels = std::clamp(m_fontSize > 0 ? m_fontSize : kDefaultFontSize, 1, 1024);
  s.em = static_cast<float>(s.measurePixels) * m_characterSize * 0.1f;
  return s;
}

float TextMesh::WorldScaleX() const {
  // The absolute value keeps widths positive for mirrored objects.
  return std::fabs(GetTransform().LossyScale().x);
}

float TextMesh::Width() const {
  return Layout().Width() * WorldScaleX();
}

std::vector<float> TextMesh::CharacterAdvances() const {
  // Scales a copy, leaving the layout's advances in local units.
  std::vector<float> advances = Layout().Advances();
  const float scale = WorldScaleX();
  for (float& a : advances) a *= scale;
  return advances;
}

float TextMesh::MeasureWidth(std::string_view text) const {
  TextLayoutSettings s = LayoutSettings();
  s.text = std::string(text);
  TextLayout layout;
  layout.Build(FontBackend::Active(), s);
  return layout.Width() * WorldScaleX();
}

void TextMesh::Load(const FieldReader& fields) {
  TextRenderer::Load(fields);
  SetFontSize(fields.Int("fontSize", m_fontSize));
  SetCharacterSize(fields.Float("characterSize", m_characterSize));
}

}  // namespace engine
