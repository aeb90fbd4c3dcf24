#pragma once
// What the renderer needs of a graphics back end: textures made from images, coloured textured
// triangles in pixel coordinates, a clip rectangle, and the frame's pixels back for screenshots.
// The SDL back end lives in engine/platform/sdl; tests use a recording fake.
//
// Every device gets a process-unique serial at construction, so that resources held for the
// process (textures) can tell whether the device they uploaded to still exists, even when a new
// device happens to be allocated at the same address.

#include <cstdint>
#include <optional>

#include "engine/core/color.h"
#include "engine/render/image.h"

namespace engine {

using TextureId = std::uint32_t;  // 0 is "no texture": triangles drawn in flat colour
constexpr TextureId kNoTexture = 0;

struct Vertex {
  float x = 0, y = 0;  // pixels, origin top left, y down
  float u = 0, v = 0;  // 0..1 across the texture
  Color color;
};

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  constexpr bool operator==(const PixelRect&) const = default;
  [[nodiscard]] constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
};

class RenderDevice {
 public:
  RenderDevice();
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;
  virtual ~RenderDevice();

  // Width and height of the frame being drawn, in pixels.
  [[nodiscard]] virtual int OutputWidth() const = 0;
  [[nodiscard]] virtual int OutputHeight() const = 0;
  // The largest texture side the device accepts; rasterized art is kept within it.
  [[nodiscard]] virtual int MaxTextureSize() const { return 4096; }

  // kNoTexture when the image is invalid or the device refuses it (logged).
  [[nodiscard]] virtual TextureId CreateTexture(const Image& image) = 0;
  virtual void DestroyTexture(TextureId texture) = 0;

  virtual void Clear(const Color& color) = 0;
  // Triangles as index triples into `vertices`.
  virtual void DrawTriangles(TextureId texture, const Vertex* vertices, int vertexCount,
                             const int* indices, int indexCount) = 0;
  // Later draws are cut to the rectangle; nullopt draws everywhere again.
  virtual void SetClip(const std::optional<PixelRect>& rect) = 0;
  virtual void Present() = 0;
  // The pixels drawn since the last Clear; empty when the device cannot read back.
  [[nodiscard]] virtual Image ReadPixels() = 0;

  // Process-unique, never reused.
  [[nodiscard]] std::uint64_t Serial() const { return m_serial; }
  // The live device with this serial, or nullptr once it has been destroyed.
  [[nodiscard]] static RenderDevice* FromSerial(std::uint64_t serial);

 private:
  std::uint64_t m_serial;
};

}  // namespace engine
