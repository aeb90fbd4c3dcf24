// Text in the languages the SDK's screens show, shaped by the SDL_ttf back end: each line picks
// the faces that have its letters, Arabic joins, Hebrew and Arabic read right to left, Thai and
// Hindi stack their marks. Prints the faces and widths, measures a TextMesh and a wrapped TextBox,
// and writes the lines as dark text on white to text_example.ppm (a portable pixmap).
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/sdl/sdl_font_backend.h"
#include "engine/text/text_box.h"
#include "engine/text/text_mesh.h"

int main() {
  engine::sdl::SdlFontBackend fonts;
  engine::FontBackend::SetActive(&fonts);

  struct Sample {
    const char* language;
    const char* text;
  };
  const std::vector<Sample> samples = {
      {"", "Settings \xC2\xB7 Einstellungen \xC2\xB7 R\xC3\xA9glages"},
      {"",
       "\xD0\x9D\xD0\xB0\xD1\x81\xD1\x82\xD1\x80\xD0\xBE\xD0\xB9\xD0\xBA\xD0\xB8 \xC2\xB7 "
       "\xCE\xA1\xCF\x85\xCE\xB8\xCE\xBC\xCE\xAF\xCF\x83\xCE\xB5\xCE\xB9\xCF\x82"},
      {"", "\xD8\xA7\xD9\x84\xD8\xA5\xD8\xB9\xD8\xAF\xD8\xA7\xD8\xAF\xD8\xA7\xD8\xAA 2024"},
      {"",
       "\xD7\x94\xD7\x92\xD7\x93\xD7\xA8\xD7\x95\xD7\xAA \xD7\xA9\xD7\x9C "
       "Vemu"},
      {"",
       "\xE0\xB8\x81\xE0\xB8\xB2\xE0\xB8\xA3\xE0\xB8\x95\xE0\xB8\xB1\xE0\xB9\x89\xE0\xB8\x87"
       "\xE0\xB8\x84\xE0\xB9\x88\xE0\xB8\xB2 \xC2\xB7 \xE0\xA4\xB8\xE0\xA5\x87\xE0\xA4\x9F\xE0"
       "\xA4\xBF\xE0\xA4\x82\xE0\xA4\x97\xE0\xA5\x8D\xE0\xA4\xB8"},
      {"zh-Hans", "\xE8\xAE\xBE\xE7\xBD\xAE \xC2\xB7 \xE8\xAF\xAD\xE8\xA8\x80"},
      {"zh-Hant", "\xE8\xA8\xAD\xE5\xAE\x9A \xC2\xB7 \xE8\xAA\x9E\xE8\xA8\x80"},
      {"ja",
       "\xE8\xA8\xAD\xE5\xAE\x9A \xC2\xB7 \xE3\x81\x93\xE3\x82\x93\xE3\x81\xAB\xE3\x81\xA1"
       "\xE3\x81\xAF"},
      {"ko", "\xEC\x84\xA4\xEC\xA0\x95 \xC2\xB7 \xEC\x96\xB8\xEC\x96\xB4"},
  };

  const int pixels = 40;
  const int pitch = 64;
  const int pageWidth = 900;
  const int pageHeight = pitch * static_cast<int>(samples.size()) + 16;
  std::vector<unsigned char> page(static_cast<std::size_t>(pageWidth) * pageHeight * 3, 255);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const engine::ShapedLine line =
        fonts.Shape(samples[i].text, {"", samples[i].language}, pixels, true);
    std::printf("line %zu: %.0f px wide, %d missing:", i, line.width, line.missingGlyphs);
    for (const engine::ShapedRun& run : line.runs) {
      std::printf(" [%s%s]", run.font.c_str(), run.rightToLeft ? " rtl" : "");
    }
    std::printf("\n");
    // Ink as darkness, the baseline 48 pixels into the line's slot.
    const int x0 = 16 - static_cast<int>(line.originX);
    const int y0 = 16 + pitch * static_cast<int>(i) + 32 - static_cast<int>(line.baseline);
    for (int y = 0; y < line.image.height; ++y) {
      for (int x = 0; x < line.image.width; ++x) {
        const int px = x0 + x, py = y0 + y;
        if (px < 0 || py < 0 || px >= pageWidth || py >= pageHeight) continue;
        const auto a =
            line.image.rgba[(static_cast<std::size_t>(y) * line.image.width + x) * 4 + 3];
        unsigned char* dst = &page[(static_cast<std::size_t>(py) * pageWidth + px) * 3];
        for (int c = 0; c < 3; ++c)
          dst[c] = static_cast<unsigned char>(std::min<int>(dst[c], 255 - a));
      }
    }
  }
  std::ofstream out("text_example.ppm", std::ios::binary);
  out << "P6\n" << pageWidth << " " << pageHeight << "\n255\n";
  out.write(reinterpret_cast<const char*>(page.data()), static_cast<std::streamsize>(page.size()));

  // The components measure without a camera: a label's width in world units, a box's height.
  engine::World world;
  auto& label = world.CreateObject("title").AddComponent<engine::TextMesh>();
  label.SetText("Rate us!");
  label.SetFontSize(64);
  label.SetCharacterSize(0.01f);
  auto& body = world.CreateObject("body").AddComponent<engine::TextBox>();
  body.SetFontSize(0.42f);
  body.SetWrapWidth(0.95f);
  body.SetText(
      "We respect your privacy. This game collects no personal data from children and "
      "shows no advertising that tracks them.");
  std::printf("label width %.3f units; body %d lines, needs %.3f units\n", label.Width(),
              body.LineCount(), body.NeededHeight());
  engine::FontBackend::SetActive(nullptr);
  return 0;
}
