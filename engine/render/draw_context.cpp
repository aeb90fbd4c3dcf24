/*
 * Turns a local rectangle into four pixel-space vertices and two triangles sharing a diagonal,
 * sent to the device in one call.
 */
#include "engine/render/draw_context.h"

namespace engine {

void DrawContext::DrawQuad(TextureId texture, const Affine& localToWorld, float x0, float y0,
                           float x1, float y1, const UvRect& uv, const Color& color) const {
  const Affine m = m_worldToPixels * localToWorld;
  auto corner = [&](float x, float y, float u, float v) {
    const Vec3 p = m.Apply({x, y, 0});
    return Vertex{p.x, p.y, u, v, color};
  };
  // Local y points up, so y1 is the top edge and pairs with v0; swapping them would flip the
  // picture.
  const Vertex vertices[4] = {corner(x0, y1, uv.u0, uv.v0), corner(x1, y1, uv.u1, uv.v0),
                              corner(x1, y0, uv.u1, uv.v1), corner(x0, y0, uv.u0, uv.v1)};
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  m_device.DrawTriangles(texture, vertices, 4, kIndices, 6);
}

}  // namespace engine
