#pragma once
// A render device for the benchmarks that counts the engine's side of a frame only: textures are
// accepted and forgotten, triangles are handed to the optimiser's barrier and dropped, so what is
// timed is gathering, sorting, geometry and uploads, not pixels.

#include <benchmark/benchmark.h>

#include <optional>

#include "engine/render/render_device.h"

namespace kg_bench {

class DiscardingDevice final : public engine::RenderDevice {
 public:
  int OutputWidth() const override { return 1280; }
  int OutputHeight() const override { return 720; }
  engine::TextureId CreateTexture(const engine::Image&) override { return 1; }
  void DestroyTexture(engine::TextureId) override {}
  void Clear(const engine::Color&) override {}
  void DrawTriangles(engine::TextureId, const engine::Vertex* vertices, int, const int*,
                     int) override {
    benchmark::DoNotOptimize(vertices);
  }
  void SetClip(const std::optional<engine::PixelRect>&) override {}
  void Present() override {}
  engine::Image ReadPixels() override { return {}; }
};

}  // namespace kg_bench
