#pragma once
// What TextMesh and TextBox share: the text and its look (font, language hint, anchor, alignment,
// line spacing, colour), the layout cached until any of them changes or the font back end is
// replaced, and the picture rasterized at the drawing camera's density. The two differ only in
// how they size the text, which each states in LayoutSettings.

#include <cstdint>
#include <string>

#include "engine/core/color.h"
#include "engine/render/renderer.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_raster.h"

namespace engine {

class TextRenderer : public Renderer {
 public:
  [[nodiscard]] const std::string& Text() const { return m_text; }
  void SetText(std::string text);
  // A face name ("Comfortaa-Bold", a file in the resources' font folder); empty is the default.
  [[nodiscard]] const std::string& Font() const { return m_font.name; }
  void SetFont(std::string name);
  // Language hint for scripts shared between languages ("ja", "ko", "zh-Hans", "zh-Hant");
  // empty guesses from the text (kana: Japanese, hangul: Korean, else simplified Chinese).
  [[nodiscard]] const std::string& Language() const { return m_font.language; }
  void SetLanguage(std::string language);
  [[nodiscard]] TextAnchor Anchor() const { return m_anchor; }
  void SetAnchor(TextAnchor anchor);
  [[nodiscard]] TextAlignment Alignment() const { return m_alignment; }
  void SetAlignment(TextAlignment alignment);
  // A multiple of the font's line height.
  [[nodiscard]] float LineSpacing() const { return m_lineSpacing; }
  void SetLineSpacing(float spacing);
  [[nodiscard]] const Color& GetColor() const { return m_color; }
  void SetColor(const Color& color) { m_color = color; }

  // The layout in local units (before the object's scale), made on first use.
  [[nodiscard]] const TextLayout& Layout() const;
  // Pictures kept on the device; for tests and diagnostics.
  [[nodiscard]] const TextRaster& Raster() const { return m_raster; }

  void Draw(DrawContext& context) override;
  // Fields: text, font, language, anchor (0..8 or a name), alignment, lineSpacing, color, and
  // the renderer's sortingOrder.
  void Load(const FieldReader& fields) override;
  void OnDestroy() override;

 protected:
  // The sizes of the derived kind filled in over the shared fields of BaseSettings.
  [[nodiscard]] virtual TextLayoutSettings LayoutSettings() const = 0;
  [[nodiscard]] TextLayoutSettings BaseSettings() const;
  // Derived setters call this when a size changes.
  void Invalidate() { m_layoutBackend = 0; }

 private:
  std::string m_text;
  FontSpec m_font;
  TextAnchor m_anchor = TextAnchor::UpperLeft;
  TextAlignment m_alignment = TextAlignment::Left;
  float m_lineSpacing = 1.0f;
  Color m_color = Color::White();

  mutable TextLayout m_layout;
  mutable std::uint64_t m_layoutBackend = 0;  // back end generation of the layout; 0 is stale
  mutable std::uint64_t m_layoutVersion = 0;
  TextRaster m_raster;
};

}  // namespace engine
