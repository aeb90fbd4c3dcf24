#pragma once
// What a Renderer draws with during one camera's pass: the device, the camera's world-to-pixel
// map and helpers that take world-space geometry. Valid only inside Renderer::Draw.

#include "engine/core/affine.h"
#include "engine/render/render_device.h"

namespace engine {

class Camera;

struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // v0 is the top edge of the texture
};

class DrawContext {
 public:
  DrawContext(RenderDevice& device, const Camera& camera, const Affine& worldToPixels,
              float pixelsPerUnit)
      : m_device(device),
        m_camera(camera),
        m_worldToPixels(worldToPixels),
        m_pixelsPerUnit(pixelsPerUnit) {}

  [[nodiscard]] RenderDevice& Device() const { return m_device; }
  [[nodiscard]] const Camera& GetCamera() const { return m_camera; }
  [[nodiscard]] const Affine& WorldToPixels() const { return m_worldToPixels; }
  // Screen pixels per world unit in this camera: the density art and text are rasterized at.
  [[nodiscard]] float PixelsPerUnit() const { return m_pixelsPerUnit; }

  // The local rectangle (x0, y0)-(x1, y1) (y up) mapped through localToWorld, textured with `uv`.
  void DrawQuad(TextureId texture, const Affine& localToWorld, float x0, float y0, float x1,
                float y1, const UvRect& uv, const Color& color) const;

 private:
  RenderDevice& m_device;
  const Camera& m_camera;
  Affine m_worldToPixels;
  float m_pixelsPerUnit;
};

}  // namespace engine
