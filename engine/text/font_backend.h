#pragma once
// What text layout needs of a font rasterizer: line metrics of a font at a pixel size, and one
// line of UTF-8 text shaped (script runs, fallback fonts, right-to-left order) with the advance of
// every character and, when asked, its picture. The SDL_ttf back end lives in engine/platform/sdl;
// tests may install a fake. One back end is active at a time (set by the platform at start-up);
// everything runs on the main thread. A back end that can make another like itself, with faces
// of its own, for a worker thread (WorkerFactory) lets lines be rasterized there
// (TextRasterWorker).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/image.h"
#include "engine/text/script_itemizer.h"

namespace engine {

// Which face to use: a font name ("Comfortaa-Bold", "NotoSans-Regular", or a file in the
// resources' font folder) and a language hint ("ja", "ko", "zh-Hans", "zh-Hant") that picks
// regional glyph forms where a script is shared. An empty name is the default face.
struct FontSpec {
  std::string name;
  std::string language;

  bool operator==(const FontSpec&) const = default;
};

// Pixels at the requested size; descent is positive (below the baseline).
struct FontMetrics {
  float ascent = 0;
  float descent = 0;
  float lineHeight = 0;  // baseline to baseline
};

// One shaped stretch of the line in one font, in display order.
struct ShapedRun {
  int start = 0;  // first code point of the run in the line
  int count = 0;
  Script script = Script::Common;
  bool rightToLeft = false;
  std::string font;  // the face that drew it, for diagnostics and tests
};

struct ShapedLine {
  // One entry per code point of the line, in logical order: each character's share of its shaped
  // run, so that the entries add up to `width`. Characters no font provides count 0.
  std::vector<float> advances;
  float width = 0;  // pen advance of the whole line in pixels
  std::vector<ShapedRun> runs;
  int missingGlyphs = 0;  // characters left out because no font has them
  // The line's picture when rasterization was asked for: white, coverage in alpha; empty for a
  // blank line. The pen starts at (originX, baseline) in image pixels; originX may be above 0
  // when a glyph reaches left of the pen.
  Image image;
  float originX = 0;
  float baseline = 0;
};

class FontBackend {
 public:
  virtual ~FontBackend() = default;

  // Metrics of the primary face; zeros when no face can be opened (logged).
  [[nodiscard]] virtual FontMetrics Metrics(const FontSpec& font, int pixelSize) = 0;
  // `line` holds no line breaks. With `rasterize` false only advances and runs are filled.
  [[nodiscard]] virtual ShapedLine Shape(std::string_view line, const FontSpec& font, int pixelSize,
                                         bool rasterize) = 0;

  using Factory = std::function<std::unique_ptr<FontBackend>()>;
  // Makes, on the thread that calls it, a back end that shapes as this one does with faces of
  // its own; empty when this kind of back end serves the main thread only. Called on the main
  // thread; the factory itself runs on another.
  [[nodiscard]] virtual Factory WorkerFactory() const { return {}; }

  // The back end text components use; may be null (they then show nothing and measure 0).
  // The caller keeps ownership and clears the slot before destroying it.
  static void SetActive(FontBackend* backend);
  [[nodiscard]] static FontBackend* Active();
  // Changes whenever the active back end changes, so that cached layouts know to redo.
  [[nodiscard]] static std::uint64_t Generation();
};

}  // namespace engine
