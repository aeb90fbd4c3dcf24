// The SDK's language table as a damaged file may hold it, read as the language screen does, each
// text then laid out and shaped with the real fonts (script runs, fallbacks, right-to-left,
// wrapping). Any bytes: no crash, no hang, no overflow in the reader or the shaper.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/platform/sdl/sdl_font_backend.h"
#include "engine/text/text_layout.h"
#include "sdk/views/locale_table.h"
#include "tests/fuzz/fuzz_quiet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kg_fuzz::Quiet();
  // The desktop's fonts, as the program falls back to them (the resources' own are not needed).
  static engine::sdl::SdlFontBackend* const backend = new engine::sdl::SdlFontBackend({}, true);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::map<int, int> languages = Vemu::LocaleTable::ParseHeader(text);
  int columns = 0;
  for (const auto& [language, column] : languages) {
    if (++columns > 4) break;  // a few columns reach every path; more only cost time
    int texts = 0;
    for (const auto& [key, value] : Vemu::LocaleTable::ParseTexts(text, column)) {
      if (++texts > 8) break;
      engine::TextLayoutSettings settings;
      settings.text = value;
      settings.font.language = language % 2 == 0 ? "ja" : "";
      settings.measurePixels = 24;
      settings.wrapWidth = texts % 2 == 0 ? 3.0f : 0.0f;
      engine::TextLayout layout;
      layout.Build(backend, settings);
      if (texts == 1) (void)backend->Shape(value.substr(0, 256), settings.font, 24, true);
    }
  }
  return 0;
}
