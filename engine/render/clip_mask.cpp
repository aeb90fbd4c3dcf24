/*
 * Each mask enters a process-wide list on construction and leaves it on destruction, whether
 * enabled or not, so users of the list filter it themselves. ScreenRect works its pixel box out
 * afresh from the transform on each call, so a moved mask or a different camera needs no
 * invalidation. The list has no lock of its own.
 */
#include "engine/render/clip_mask.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/resources/field_reader.h"

namespace engine {
namespace {
std::vector<ClipMask*>& List() {
  // Allocated once and never freed, so a mask destroyed during process exit still finds the list
  // alive.
  static auto* list = new std::vector<ClipMask*>();
  return *list;
}

// Pixel coordinates far outside any output, so that huge or broken rectangles stay in int range.
float Bound(float v) {
  // The finite test comes first because std::clamp would let a NaN through.
  return std::isfinite(v) ? std::clamp(v, -1e8f, 1e8f) : 0.0f;
}
}  // namespace

ClipMask::ClipMask() {
  List().push_back(this);
}

ClipMask::~ClipMask() {
  auto& list = List();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

const std::vector<ClipMask*>& ClipMask::All() {
  return List();
}

PixelRect ClipMask::ScreenRect(const Affine& worldToPixels, int outputWidth,
                               int outputHeight) const {
  const Affine m = worldToPixels * GetTransform().LocalToWorld();
  const float hx = std::fabs(m_size.x) * 0.5f;
  const float hy = std::fabs(m_size.y) * 0.5f;
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  for (int i = 0; i < 4; ++i) {
    // The two low bits of i pick the signs: 0 is (-, -), 1 is (+, -), 2 is (-, +), 3 is (+, +).
    // All four corners count, since under rotation each can be an extreme.
    const float lx = m_center.x + ((i & 1) != 0 ? hx : -hx);
    const float ly = m_center.y + ((i & 2) != 0 ? hy : -hy);
    const Vec3 p = m.Apply({lx, ly, 0});
    const float px = Bound(p.x), py = Bound(p.y);
    if (i == 0) {
      minX = maxX = px;
      minY = maxY = py;
    } else {
      minX = std::min(minX, px);
      maxX = std::max(maxX, px);
      minY = std::min(minY, py);
      maxY = std::max(maxY, py);
    }
  }
  // Pixels whose centres lie inside the box: edges round to the nearest pixel boundary.
  const int x0 = std::clamp(static_cast<int>(std::lround(minX)), 0, outputWidth);
  const int y0 = std::clamp(static_cast<int>(std::lround(minY)), 0, outputHeight);
  const int x1 = std::clamp(static_cast<int>(std::lround(maxX)), 0, outputWidth);
  const int y1 = std::clamp(static_cast<int>(std::lround(maxY)), 0, outputHeight);
  // On an 800 pixel wide output, edges at 10.4 and 900 become 10 and 800, width 790. A box wholly
  // past the right edge becomes 800 and 800, width 0.
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void ClipMask::Load(const FieldReader& fields) {
  m_center = fields.Vector2("center", m_center);
  m_size = fields.Vector2("size", m_size);
}

}  // namespace engine
