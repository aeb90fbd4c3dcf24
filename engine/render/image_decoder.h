#pragma once
// Turns image files into RGBA8 Images: raster formats (PNG, and whatever else the back end reads)
// and SVG, rasterized at a size of the caller's choosing. The platform supplies the one in use
// (SetCurrent at start-up); textures decode through it. Failures log one line and return an
// invalid Image.

#include <memory>
#include <string_view>

#include "engine/render/image.h"

namespace engine {

class ImageDecoder {
 public:
  virtual ~ImageDecoder() = default;

  // A raster file (PNG) from its bytes; `name` is for the log line.
  [[nodiscard]] virtual Image Decode(std::string_view bytes, std::string_view name) = 0;
  // An SVG document scaled uniformly to fit width x height pixels (aspect kept). With both 0 the
  // document's own size (its width and height, else its view box) in pixels; with one of them 0
  // the other decides the scale.
  [[nodiscard]] virtual Image RasterizeSvg(std::string_view svg, int width, int height,
                                           std::string_view name) = 0;

  // The decoder textures use; null until the platform sets one.
  static void SetCurrent(std::shared_ptr<ImageDecoder> decoder);
  [[nodiscard]] static ImageDecoder* Current();
  // The same decoder, shared: what work handed to other threads keeps alive.
  [[nodiscard]] static std::shared_ptr<ImageDecoder> CurrentShared();
};

}  // namespace engine
