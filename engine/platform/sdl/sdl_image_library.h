#pragma once
// SDL_image, loaded when a picture is first decoded, rasterized or written rather than by the
// dynamic loader before main: the library and the codecs it links (PNG, JPEG, TIFF, WebP and
// theirs) would cost every start before its first frame, and in a window the first pictures are
// rasterized on worker threads, so the load is paid there. Get loads it once, from any thread; it
// returns null, after logging one line, when the library or one of its functions is missing, and
// every later call returns the same (pictures then fail to load, each logged by its caller).
//
// Call through the table, never the names from <SDL_image.h>, which are not linked.

#include <SDL_image.h>

namespace engine::sdl {

class SdlImageLibrary {
 public:
  // The loaded library, or null when it cannot be loaded; never unloaded.
  [[nodiscard]] static const SdlImageLibrary* Get();

  decltype(&::IMG_Init) init = nullptr;
  decltype(&::IMG_Load) load = nullptr;
  decltype(&::IMG_Load_RW) loadRw = nullptr;
  decltype(&::IMG_LoadSizedSVG_RW) loadSizedSvgRw = nullptr;
  decltype(&::IMG_SavePNG) savePng = nullptr;
  decltype(&::IMG_SavePNG_RW) savePngRw = nullptr;
};

}  // namespace engine::sdl
