#pragma once
// SDL_ttf, with the FreeType and HarfBuzz it links, opened on a thread of its own rather than by
// the dynamic loader before main: StartLoading (the first font back end's making, before the
// window) sets it loading while the window and its renderer are made, and Get waits for it if it
// is not there yet. Loaded once, TTF_Init called once, never unloaded. Get returns null, after
// one logged line, when the library or one of its functions is missing; texts then do not show.
//
// Call through the table, never the names from <SDL_ttf.h>, which are not linked.

#include <SDL2/SDL_ttf.h>

namespace engine::sdl {

class SdlTtfLibrary {
 public:
  static void StartLoading();
  // The loaded library, or null; waits while it is being loaded.
  [[nodiscard]] static const SdlTtfLibrary* Get();

  decltype(&::TTF_Init) init = nullptr;
  decltype(&::TTF_OpenFontIndex) openFontIndex = nullptr;
  decltype(&::TTF_CloseFont) closeFont = nullptr;
  decltype(&::TTF_SetFontSize) setFontSize = nullptr;
  decltype(&::TTF_SetFontScriptName) setFontScriptName = nullptr;
  decltype(&::TTF_SetFontDirection) setFontDirection = nullptr;
  decltype(&::TTF_SizeUTF8) sizeUtf8 = nullptr;
  decltype(&::TTF_GlyphMetrics32) glyphMetrics32 = nullptr;
  decltype(&::TTF_GlyphIsProvided32) glyphIsProvided32 = nullptr;
  decltype(&::TTF_RenderUTF8_Blended) renderUtf8Blended = nullptr;
  decltype(&::TTF_FontAscent) fontAscent = nullptr;
  decltype(&::TTF_FontDescent) fontDescent = nullptr;
  decltype(&::TTF_FontHeight) fontHeight = nullptr;
  decltype(&::TTF_FontLineSkip) fontLineSkip = nullptr;
};

}  // namespace engine::sdl
