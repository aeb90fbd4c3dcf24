#pragma once
// The pictures of a laid-out text on one render device: each line rasterized at the pixel density
// of the camera drawing it and kept as a texture until the layout or the density changes (a
// density up to half the pictures' own is drawn from them, scaled down). Only
// lines on or near the frame are rasterized; a line that has moved far off (a long document
// scrolled away) gives its texture back. With the worker on (TextRasterWorker) the first
// pictures a text ever shows are made there and drawn from the frame they arrive in; until then
// the line is not drawn. Pictures after that (new words, another density) are made in place, so
// that a text that changes keeps showing. The device must outlive the raster, or Release must be
// called first.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/affine.h"
#include "engine/core/color.h"
#include "engine/render/render_device.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_raster_worker.h"

namespace engine {

class DrawContext;

class TextRaster {
 public:
  TextRaster() = default;
  TextRaster(const TextRaster&) = delete;
  TextRaster& operator=(const TextRaster&) = delete;
  ~TextRaster();

  // Draws `layout` placed by `localToWorld`. `layoutVersion` changes whenever the layout does.
  void Draw(const DrawContext& context, const TextLayout& layout, std::uint64_t layoutVersion,
            const Affine& localToWorld, const Color& color);
  // Gives every texture back to its device.
  void Release();

  // Pixel size the lines were last rasterized at (0 before the first draw); for tests.
  [[nodiscard]] int RasterPixels() const { return m_pixels; }
  [[nodiscard]] int TextureCount() const;

 private:
  struct Line {
    TextureId texture = kNoTexture;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;            // local rectangle of the picture
    std::shared_ptr<TextRasterWorker::Job> pending;  // its picture being made on the worker
  };

  // Makes the line's texture from its shaped picture; false when there is none.
  bool Install(Line& line, const TextLayoutLine& laid, const ShapedLine& shaped, float scale,
               float align);

  RenderDevice* m_device = nullptr;
  std::uint64_t m_version = 0;
  int m_pixels = 0;
  std::vector<Line> m_lines;
  bool m_shown = false;  // a picture of it has been drawn
};

}  // namespace engine
