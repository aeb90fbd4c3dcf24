/*
 * Keeps a text's settings and rebuilds its layout only when something asks for it. Setters that
 * affect the layout mark it stale through Invalidate; Layout then rebuilds it and gives it a new
 * version, and Draw passes both to the raster, which uses the version to tell whether its textures
 * still fit. Colour takes no part in this, since it is applied at drawing time.
 */
#include "engine/text/text_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/draw_context.h"
#include "engine/resources/field_reader.h"

namespace engine {
namespace {

// One counter serves all renderers and starts at 1, so a version is never 0, the value a released
// raster holds.
std::uint64_t NextLayoutVersion() {
  static std::uint64_t version = 0;
  return ++version;
}

void WarnNoBackend() {
  static bool warned = false;
  if (!warned) {
    warned = true;
    Log::Error("text", "no font back end is active: texts stay empty");
  }
}

template <class T>
bool Assign(T& slot, T value) {
  if (slot == value) return false;
  slot = std::move(value);
  return true;
}

}  // namespace

void TextRenderer::SetText(std::string text) {
  if (Assign(m_text, std::move(text))) Invalidate();
}

void TextRenderer::SetFont(std::string name) {
  if (Assign(m_font.name, std::move(name))) Invalidate();
}

void TextRenderer::SetLanguage(std::string language) {
  if (Assign(m_font.language, std::move(language))) Invalidate();
}

void TextRenderer::SetAnchor(TextAnchor anchor) {
  if (Assign(m_anchor, anchor)) Invalidate();
}

void TextRenderer::SetAlignment(TextAlignment alignment) {
  if (Assign(m_alignment, alignment)) Invalidate();
}

void TextRenderer::SetLineSpacing(float spacing) {
  if (Assign(m_lineSpacing, spacing)) Invalidate();
}

TextLayoutSettings TextRenderer::BaseSettings() const {
  TextLayoutSettings s;
  s.text = m_text;
  s.font = m_font;
  s.lineSpacing = m_lineSpacing;
  s.anchor = m_anchor;
  s.alignment = m_alignment;
  return s;
}

const TextLayout& TextRenderer::Layout() const {
  const std::uint64_t generation = FontBackend::Generation();
  // Invalidate stores 0 here, so a setter's change and a replaced back end are both caught by this
  // one comparison. With no back end the generation is still recorded, which avoids a rebuild on
  // every call.
  if (m_layoutBackend != generation) {
    FontBackend* backend = FontBackend::Active();
    if (backend == nullptr && !m_text.empty()) WarnNoBackend();
    m_layout.Build(backend, LayoutSettings());
    m_layoutBackend = generation;
    m_layoutVersion = NextLayoutVersion();
  }
  return m_layout;
}

void TextRenderer::Draw(DrawContext& context) {
  // Must run before m_layoutVersion is read below, because Layout may change it.
  const TextLayout& layout = Layout();
  if (m_color.a <= 0.0f) return;
  m_raster.Draw(context, layout, m_layoutVersion, GetTransform().LocalToWorld(), m_color);
}

void TextRenderer::OnDestroy() {
  m_raster.Release();
}

void TextRenderer::Load(const FieldReader& fields) {
  Renderer::Load(fields);
  // Each current value is passed as the fallback, so a field that is absent keeps what was set
  // before.
  SetText(fields.String("text", m_text));
  SetFont(fields.String("font", m_font.name));
  SetLanguage(fields.String("language", m_font.language));
  SetAnchor(ReadTextAnchor(fields, "anchor", m_anchor));
  SetAlignment(ReadTextAlignment(fields, "alignment", m_alignment));
  SetLineSpacing(fields.Float("lineSpacing", m_lineSpacing));
  m_color = fields.Colour("color", m_color);
}

}  // namespace engine
