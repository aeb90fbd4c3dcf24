#pragma once
// The FontBackend over SDL2_ttf (FreeType and HarfBuzz). A line is split into script runs; each
// run takes the first face of the catalog's chain that has all its letters (single characters
// the run's face lacks go to the first face that has them), is shaped with its script and
// direction so that Arabic joins and Thai and Devanagari marks stack, and the runs are placed in
// display order (right-to-left runs reversed). Each face is opened once and serves every pixel
// size (its size is changed in place when a call needs another); open faces are kept, the least
// recently used closed past a bound. Needs no display. SDL_ttf is loaded on a thread from the
// first back end's making or start (SdlTtfLibrary); a call waits for it only if it is not there
// yet.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/sdl/sdl_font_catalog.h"
#include "engine/text/font_backend.h"

struct _TTF_Font;

namespace engine::sdl {

class SdlFontBackend final : public FontBackend {
 public:
  static constexpr std::size_t kMaxOpenFonts = 16;

  // The program's font folders; the desktop's fonts come after them unless `systemFonts` is false.
  // SDL_ttf's load and the font configuration's question start at once unless `startNow` is
  // false: then from StartLoading, or from the first call that needs them.
  explicit SdlFontBackend(
      std::vector<std::filesystem::path> folders = SdlFontCatalog::DefaultFolders(),
      bool systemFonts = true, bool startNow = true);
  SdlFontBackend(const SdlFontBackend&) = delete;
  SdlFontBackend& operator=(const SdlFontBackend&) = delete;
  ~SdlFontBackend() override;

  // Starts loading SDL_ttf and asking the font configuration on their threads, if not yet done.
  void StartLoading();

  // False when SDL_ttf could not be loaded or started (logged); every result is then empty.
  // Waits while the library is being loaded.
  [[nodiscard]] bool IsValid() const;

  [[nodiscard]] FontMetrics Metrics(const FontSpec& font, int pixelSize) override;
  [[nodiscard]] ShapedLine Shape(std::string_view line, const FontSpec& font, int pixelSize,
                                 bool rasterize) override;
  // Another back end over the same folders. SDL_ttf's FreeType library is shared, so faces are
  // opened and closed under one lock for every instance.
  [[nodiscard]] Factory WorkerFactory() const override;

  // Faces open now (each serves every size).
  [[nodiscard]] std::size_t OpenFontCount() const { return m_fonts.size(); }

 private:
  using FontKey = std::pair<std::string, long>;  // file, face index
  struct OpenFont {
    _TTF_Font* font = nullptr;  // null: the file could not be opened (not retried)
    int pixelSize = 0;          // the size it is set to
    std::uint64_t lastUse = 0;
  };

  [[nodiscard]] const std::vector<FontFace>& Chain(const FontSpec& spec, CjkRegion region);
  // The face at its current size (what glyph coverage needs), or set to `pixelSize`.
  [[nodiscard]] OpenFont* Open(const FontFace& face, int pixelSize);
  [[nodiscard]] _TTF_Font* Sized(const FontFace& face, int pixelSize);
  void EvictIfFull();

  std::vector<std::filesystem::path> m_folders;
  bool m_systemFonts = true;
  SdlFontCatalog m_catalog;
  std::map<std::pair<std::string, int>, std::vector<FontFace>> m_chains;
  std::map<FontKey, OpenFont> m_fonts;
  std::uint64_t m_useClock = 0;
};

}  // namespace engine::sdl
