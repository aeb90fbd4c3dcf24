#pragma once
// One thread that shapes and rasterizes text lines for TextRaster, with a font back end of its
// own made from the active one's WorkerFactory, so that the first glyphs of a face (FreeType's
// hinting of every glyph at a new size) never cost the main thread a frame. A line asked for
// arrives a frame or two later; its picture is the one the active back end would draw in place.
// Off by default (headless runs and screenshots rasterize in place); the runtime turns it on in a
// window. Use, Submit and InUse belong to the main thread; a job's result may be read once Done.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/text/font_backend.h"

namespace engine {

class TextRasterWorker {
 public:
  struct Job {
    std::string text;
    FontSpec font;
    int pixels = 0;
    std::uint64_t generation = 0;  // of the back end the factory stands for
    std::shared_ptr<const FontBackend::Factory> factory;
    ShapedLine shaped;  // filled on the worker before done is set
    std::atomic<bool> done{false};

    [[nodiscard]] bool Done() const { return done.load(std::memory_order_acquire); }
  };

  // Starts the worker or stops it (waiting for the line it is on; queued lines are dropped and
  // never done).
  static void Use(bool on);
  [[nodiscard]] static bool InUse();
  // Queues a line; null when the worker is off or the active back end makes none for a thread
  // (the line is then shaped in place).
  [[nodiscard]] static std::shared_ptr<Job> Submit(std::string text, const FontSpec& font,
                                                   int pixels);
};

}  // namespace engine
