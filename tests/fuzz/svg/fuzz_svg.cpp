// SVG pictures as the program loads them: the root's size read, the picture made a texture and
// drawn at a density that asks for far more than the device holds. Any bytes: no crash, and no
// raster ever larger than the device's limit (the rasterizer is asked for a bounded box).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/platform/sdl/sdl_image_decoder.h"
#include "engine/render/image_decoder.h"
#include "engine/render/image_header.h"
#include "engine/render/render_device.h"
#include "engine/render/texture.h"
#include "tests/fuzz/fuzz_quiet.h"

namespace {

constexpr int kLimit = 256;

// Draws nothing; checks what it is handed.
class BoundedDevice final : public engine::RenderDevice {
 public:
  [[nodiscard]] int OutputWidth() const override { return 320; }
  [[nodiscard]] int OutputHeight() const override { return 240; }
  [[nodiscard]] int MaxTextureSize() const override { return kLimit; }
  [[nodiscard]] engine::TextureId CreateTexture(const engine::Image& image) override {
    if (image.width > kLimit || image.height > kLimit) std::abort();
    return ++m_next;
  }
  void DestroyTexture(engine::TextureId) override {}
  void Clear(const engine::Color&) override {}
  void DrawTriangles(engine::TextureId, const engine::Vertex*, int, const int*, int) override {}
  void SetClip(const std::optional<engine::PixelRect>&) override {}
  void Present() override {}
  [[nodiscard]] engine::Image ReadPixels() override { return {}; }

 private:
  engine::TextureId m_next = 0;
};

// The real rasterizer, with every box it is asked for checked.
class CheckingDecoder final : public engine::ImageDecoder {
 public:
  engine::Image Decode(std::string_view bytes, std::string_view name) override {
    return m_real.Decode(bytes, name);
  }
  engine::Image RasterizeSvg(std::string_view svg, int width, int height,
                             std::string_view name) override {
    if (width <= 0 || height <= 0 || width > kLimit || height > kLimit) std::abort();
    return m_real.RasterizeSvg(svg, width, height, name);
  }

 private:
  engine::sdl::SdlImageDecoder m_real;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kg_fuzz::Quiet();
  static const bool once = [] {
    engine::ImageDecoder::SetCurrent(std::make_shared<CheckingDecoder>());
    return true;
  }();
  (void)once;
  static BoundedDevice device;
  std::string svg(reinterpret_cast<const char*>(data), size);
  (void)engine::ImageHeader::PeekSvg(svg);
  const std::shared_ptr<engine::Texture> texture = engine::Texture::FromSvg(std::move(svg), "fuzz");
  if (texture == nullptr) return 0;
  for (const float density : {0.001f, 1.0f, 1e6f}) (void)texture->AcquireNow(device, density);
  return 0;
}
