#pragma once
// Places a text's lines in an object's local space: explicit line breaks, optional word wrapping
// at a width, line spacing, anchor and alignment. Measuring is done by the active FontBackend at
// a fixed pixel size, so a layout is the same whatever camera later draws it and can be asked for
// widths and heights before the first frame. Local units: y up, the anchor point at (0, 0).

#include <string>
#include <vector>

#include "engine/text/font_backend.h"
#include "engine/text/text_anchor.h"

namespace engine {

struct TextLayoutSettings {
  std::string text;
  FontSpec font;
  float em = 1.0f;           // local units per em of the font
  int measurePixels = 32;    // pixel size the text is shaped at for measuring
  float lineSpacing = 1.0f;  // multiple of the font's line height
  TextAnchor anchor = TextAnchor::UpperLeft;
  TextAlignment alignment = TextAlignment::Left;
  float wrapWidth = 0.0f;  // local units; 0 or less keeps each paragraph on one line

  bool operator==(const TextLayoutSettings&) const = default;
};

struct TextLayoutLine {
  std::string text;    // the line as shaped (UTF-8), without its break or trailing blanks
  int firstChar = 0;   // index of its first code point in the whole text
  int charCount = 0;   // code points of the line, trailing blanks included
  float x = 0;         // local x where the pen starts
  float baseline = 0;  // local y of the baseline
  float width = 0;     // local units
};

class TextLayout {
 public:
  // Lays out `settings.text`; with no back end the layout is empty (every size 0).
  void Build(FontBackend* backend, const TextLayoutSettings& settings);

  [[nodiscard]] const TextLayoutSettings& Settings() const { return m_settings; }
  [[nodiscard]] const std::vector<TextLayoutLine>& Lines() const { return m_lines; }
  // One per code point of the text, in local units; line breaks and blanks at wrap points are 0.
  [[nodiscard]] const std::vector<float>& Advances() const { return m_advances; }
  // The widest line, in local units.
  [[nodiscard]] float Width() const { return m_width; }
  // From the first line's ascent to the last line's descent; 0 for an empty text.
  [[nodiscard]] float Height() const { return m_height; }
  // The block's left and top edges (local); with a wrap width the block is that wide.
  [[nodiscard]] float Left() const { return m_left; }
  [[nodiscard]] float Top() const { return m_top; }
  [[nodiscard]] float Ascent() const { return m_metrics.ascent * Scale(); }
  [[nodiscard]] float Descent() const { return m_metrics.descent * Scale(); }
  // Local units per measuring pixel.
  [[nodiscard]] float Scale() const;

 private:
  struct Range {
    int begin;
    int end;
  };
  void WrapParagraph(FontBackend& backend, const std::u32string& text, Range paragraph,
                     std::vector<Range>& out) const;

  TextLayoutSettings m_settings;
  FontMetrics m_metrics;
  std::vector<TextLayoutLine> m_lines;
  std::vector<float> m_advances;
  float m_width = 0;
  float m_height = 0;
  float m_left = 0;
  float m_top = 0;
};

// Where a line may be broken before `index` when wrapping (blanks are handled by the caller):
// between Chinese, Japanese or Thai characters, after a hyphen, never before a mark or closing
// punctuation nor after opening punctuation.
[[nodiscard]] bool CanBreakBefore(const std::u32string& text, int index);
[[nodiscard]] bool IsBlank(char32_t codePoint);

}  // namespace engine
