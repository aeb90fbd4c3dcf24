// Costs of text on the frame path: shaping and rasterizing a button label (what a density change
// or a new text costs once), and laying out a long wrapped document (what opening the legal
// screen costs).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/platform/sdl/sdl_font_backend.h"
#include "engine/text/text_layout.h"

namespace {

engine::sdl::SdlFontBackend& Fonts() {
  static engine::sdl::SdlFontBackend fonts;
  return fonts;
}

void BM_ShapeLabel(benchmark::State& state) {
  const bool rasterize = state.range(0) != 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Fonts().Shape("Privacy policy", {}, 48, rasterize));
  }
}
BENCHMARK(BM_ShapeLabel)->Arg(0)->Arg(1);

void BM_ShapeArabicLabel(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(Fonts().Shape(
        "\xD8\xB3\xD9\x8A\xD8\xA7\xD8\xB3\xD8\xA9 \xD8\xA7\xD9\x84\xD8\xAE\xD8\xB5\xD9\x88\xD8\xB5"
        "\xD9\x8A\xD8\xA9",
        {}, 48, true));
  }
}
BENCHMARK(BM_ShapeArabicLabel);

void BM_LayoutDocument(benchmark::State& state) {
  std::string text;
  for (int paragraph = 0; paragraph < 40; ++paragraph) {
    for (int sentence = 0; sentence < 6; ++sentence) {
      text += "We keep only what the game needs to run and never share it with anyone. ";
    }
    text += "\n";
  }
  engine::TextLayoutSettings settings;
  settings.text = text;
  settings.em = 0.042f;
  settings.measurePixels = 42;
  settings.wrapWidth = 0.95f;
  for (auto _ : state) {
    engine::TextLayout layout;
    layout.Build(&Fonts(), settings);
    benchmark::DoNotOptimize(layout.Height());
  }
}
BENCHMARK(BM_LayoutDocument)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
