#pragma once
// The ImageDecoder of the SDL platform: SDL_image reads raster files (PNG and the other formats
// it was built with) and rasterizes SVG through its built-in nanosvg. The library is loaded by the
// first picture (SdlImageLibrary); without it every picture fails, logged.

#include "engine/render/image_decoder.h"

struct SDL_Surface;

namespace engine::sdl {

class SdlImageDecoder final : public ImageDecoder {
 public:
  [[nodiscard]] Image Decode(std::string_view bytes, std::string_view name) override;
  [[nodiscard]] Image RasterizeSvg(std::string_view svg, int width, int height,
                                   std::string_view name) override;

  // A surface of any format as an RGBA8 Image (invalid for a null surface); does not free it.
  [[nodiscard]] static Image ToImage(SDL_Surface* surface);
};

}  // namespace engine::sdl
