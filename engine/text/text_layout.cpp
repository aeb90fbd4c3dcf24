/*
 * Build splits the decoded text into paragraphs, turns these into code point ranges, shapes each
 * range as a line and then places the lines around the anchor. WrapParagraph only chooses ranges,
 * working in measuring pixels, and Build converts the results to local units through Scale.
 * Positions come last because they need the widest line and the number of lines.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <string_view>

#include "engine/text/utf8.h"

namespace engine {
namespace {

// Closing punctuation, small kana and the long vowel mark, which must not start a line.
constexpr std::u32string_view kNoBreakBefore =
    U",.!?;:)]}%\u2019\u201D\u3001\u3002\uFF0C\uFF0E\uFF01\uFF1F\uFF1B\uFF1A\uFF09\u300D\u300F"
    U"\u3011\u3009\u300B\u30FC\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u30A1"
    U"\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7";
// Opening quotes and brackets, which must not end a line.
constexpr std::u32string_view kNoBreakAfter =
    U"([{\u2018\u201C\u300C\u300E\u3010\u3008\u300A\uFF08";

bool BreaksAnywhere(char32_t cp) {
  const Script s = ScriptOf(cp);
  return s == Script::Han || s == Script::Thai;
}

bool IsLineBreak(char32_t cp) {
  return cp == '\n' || cp == '\r';
}

}  // namespace

// The no-break space U+00A0 is not a blank here, so lines do not wrap at it.
bool IsBlank(char32_t cp) {
  return cp == ' ' || cp == '\t' || cp == 0x3000;
}

// The prohibitions are tested first and so win over the script rule: a Han character followed by
// U+3002 stays joined to it.
bool CanBreakBefore(const std::u32string& text, int index) {
  if (index <= 0 || index >= static_cast<int>(text.size())) return false;
  const char32_t prev = text[index - 1];
  const char32_t cur = text[index];
  if (IsCombiningMark(cur) || kNoBreakBefore.find(cur) != std::u32string_view::npos) return false;
  if (kNoBreakAfter.find(prev) != std::u32string_view::npos) return false;
  // Thai vowels written before their consonant belong to the syllable after them.
  if (prev >= 0x0E40 && prev <= 0x0E44) return false;
  if ((prev == '-' || prev == 0x2010) && !IsBlank(cur)) return true;
  return BreaksAnywhere(prev) || BreaksAnywhere(cur);
}

// Zero instead of a division by zero when there is no pixel size; an em of 0.042 at 42 pixels
// gives 0.001.
float TextLayout::Scale() const {
  return m_settings.measurePixels > 0 ? m_settings.em / static_cast<float>(m_settings.measurePixels)
                                      : 0.0f;
}

// Shapes the paragraph once and fills lines greedily from its advances. The ranges added to `out`
// follow each other without gaps. Scale() must be above 0, as the limit is divided by it; Build
// checks this before calling.
void TextLayout::WrapParagraph(FontBackend& backend, const std::u32string& text, Range paragraph,
                               std::vector<Range>& out) const {
  const std::string utf8 = EncodeUtf8(
      std::u32string_view(text).substr(paragraph.begin, paragraph.end - paragraph.begin));
  const ShapedLine shaped =
      backend.Shape(utf8, m_settings.font, m_settings.measurePixels, /*rasterize=*/false);
  const float limit = m_settings.wrapWidth / Scale();
  auto advance = [&](int i) {
    const auto k = static_cast<std::size_t>(i - paragraph.begin);
    // Code points the shaper returned no advance for count as zero width.
    return k < shaped.advances.size() ? shaped.advances[k] : 0.0f;
  };
  int start = paragraph.begin;
  if (start == paragraph.end) {
    // An empty paragraph still yields a range, so a blank line keeps its place in the height.
    out.push_back({start, start});
    return;
  }
  while (start < paragraph.end) {
    float width = 0;
    int lastBreak = -1;
    int end = paragraph.end;
    for (int i = start; i < paragraph.end; ++i) {
      if (IsBlank(text[i])) {
        // Blanks hang past the edge; the break comes after them.
        width += advance(i);
        lastBreak = i + 1;
        continue;
      }
      // Checked before the overflow test, so a break directly before the overflowing character can
      // be used.
      if (i > start && CanBreakBefore(text, i)) lastBreak = i;
      // With a limit of 35 and advances of 10, "ab cd" overflows at "c" (40) and breaks at index
      // 3, after the blank. Requiring i > start gives each line at least one code point, so the
      // outer loop always moves on.
      if (i > start && width + advance(i) > limit) {
        if (lastBreak > start) {
          end = lastBreak;
        } else {
          // A word longer than the box: cut it, but keep marks with their letter.
          end = i;
          while (end > start + 1 && IsCombiningMark(text[end])) --end;
        }
        break;
      }
      width += advance(i);
    }
    out.push_back({start, end});
    start = end;
  }
}

void TextLayout::Build(FontBackend* backend, const TextLayoutSettings& settings) {
  m_settings = settings;
  m_lines.clear();
  m_advances.clear();
  m_width = m_height = m_left = m_top = 0;
  m_metrics = {};
  const std::u32string text = DecodeUtf8(settings.text);
  // Sized before the early return, so Advances() has one entry per code point even without a back
  // end.
  m_advances.assign(text.size(), 0.0f);
  if (backend == nullptr || text.empty() || settings.measurePixels <= 0) return;
  m_metrics = backend->Metrics(settings.font, settings.measurePixels);
  const float scale = Scale();

  // Paragraphs at explicit breaks ("\n", "\r\n" or "\r"), then lines within each.
  std::vector<Range> ranges;
  int begin = 0;
  const int n = static_cast<int>(text.size());
  // Running to i == n closes the last paragraph, so there is at least one range, and "a\n" gives a
  // second, empty line.
  for (int i = 0; i <= n; ++i) {
    if (i < n && !IsLineBreak(text[i])) continue;
    const Range paragraph{begin, i};
    if (settings.wrapWidth > 0 && scale > 0) {
      WrapParagraph(*backend, text, paragraph, ranges);
    } else {
      ranges.push_back(paragraph);
    }
    // Skips the second half of "\r\n", which would otherwise count as another break.
    if (i < n && text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
    begin = i + 1;
  }

  for (const Range& r : ranges) {
    // Only wrapped text loses its trailing blanks; charCount still includes them, and their
    // advances stay 0.
    int trimmed = r.end;
    if (settings.wrapWidth > 0) {
      while (trimmed > r.begin && IsBlank(text[trimmed - 1])) --trimmed;
    }
    TextLayoutLine line;
    line.firstChar = r.begin;
    line.charCount = r.end - r.begin;
    line.text = EncodeUtf8(std::u32string_view(text).substr(r.begin, trimmed - r.begin));
    if (!line.text.empty()) {
      // Each line is shaped again by itself, so its width and advances describe the final line and
      // not the whole paragraph.
      const ShapedLine shaped =
          backend->Shape(line.text, settings.font, settings.measurePixels, /*rasterize=*/false);
      line.width = shaped.width * scale;
      const std::size_t count = std::min<std::size_t>(shaped.advances.size(), trimmed - r.begin);
      for (std::size_t k = 0; k < count; ++k) m_advances[r.begin + k] = shaped.advances[k] * scale;
    }
    m_width = std::max(m_width, line.width);
    m_lines.push_back(std::move(line));
  }

  const float lineAdvance = m_metrics.lineHeight * settings.lineSpacing * scale;
  const float ascent = m_metrics.ascent * scale;
  // Three lines need two line advances plus one ascent and one descent.
  m_height =
      static_cast<float>(m_lines.size() - 1) * lineAdvance + ascent + m_metrics.descent * scale;
  const float blockWidth = settings.wrapWidth > 0 ? settings.wrapWidth : m_width;
  m_left = -blockWidth * HorizontalFactor(settings.anchor);
  m_top = m_height * VerticalFactor(settings.anchor);
  const float align = AlignmentFactor(settings.alignment);
  for (std::size_t i = 0; i < m_lines.size(); ++i) {
    TextLayoutLine& line = m_lines[i];
    line.x = m_left + (blockWidth - line.width) * align;
    line.baseline = m_top - ascent - static_cast<float>(i) * lineAdvance;
  }
}

}  // namespace engine
