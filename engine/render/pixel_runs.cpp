/*
 * Draws 32-bit pictures and plain rectangles into a 32-bit frame on the CPU, blending with
 * straight alpha. Build sorts each picture row into runs of clear, opaque and partly transparent
 * pixels; Blit then skips, copies or blends whole runs instead of testing each pixel. The runs
 * hold only lengths and kinds, so Blit must be given the same picture that Build read, with its
 * alpha unchanged. Fill and BlitTransformed work without runs but share the same tint and blend
 * arithmetic. A pixel word holds alpha in its top byte, then red, green and blue.
 */
#include "engine/render/pixel_runs.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// x / 255 rounded to the nearest, for x in 0..255 * 255, in each of the two 16-bit lanes of a
// word (bits 0-15 and 16-31) at once: with t = x + 128, (t + t / 256) / 256 is exact there.
std::uint32_t DivideLanesBy255(std::uint32_t x) {
  // Adds the rounding half to both lanes. A lane reaches at most 65025 + 128 = 65153, so nothing
  // carries into its neighbour. For 200 * 128 = 25600, t is 25728 and the result (25728 + 100) >>
  // 8 = 100.
  x += 0x00800080u;
  return ((x + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// Scales one or two lanes of c by the same k; both must be at most 255 for the products to stay in
// their lanes.
std::uint32_t Multiply(std::uint32_t c, std::uint32_t k) {
  return DivideLanesBy255(c * k);
}

// src over dst at alpha a (0..255), src's own alpha not used. Red and blue go in one word's two
// lanes, alpha and green in another's: the frame's alpha becomes a + dst alpha * (1 - a).
std::uint32_t Over(std::uint32_t src, std::uint32_t dst, std::uint32_t a) {
  // The weights a and na add up to 255, so each lane's sum stays within 255 * 255, the range
  // DivideLanesBy255 needs.
  const std::uint32_t na = 255 - a;
  const std::uint32_t rb = DivideLanesBy255((src & 0x00FF00FFu) * a + (dst & 0x00FF00FFu) * na);
  // The constant 255 in the upper lane stands in for the source's alpha. With a = 128 over a frame
  // alpha of 128 that lane is 255 * 128 + 128 * 127 = 48896, which gives 192.
  const std::uint32_t ag =
      DivideLanesBy255((((src >> 8) & 0xFFu) | 0x00FF0000u) * a + ((dst >> 8) & 0x00FF00FFu) * na);
  return (ag << 8) | rb;
}

// The picture's pixel with the tint multiplied in, alpha included.
std::uint32_t Tinted(std::uint32_t p, PixelRuns::Tint tint) {
  // Red and blue are multiplied separately because their tint factors differ, and one product can
  // scale its lanes only by a common factor.
  const std::uint32_t rb = Multiply((p >> 16) & 0xFFu, tint.r) << 16 | Multiply(p & 0xFFu, tint.b);
  const std::uint32_t g = Multiply((p >> 8) & 0xFFu, tint.g);
  const std::uint32_t a = Multiply(p >> 24, tint.a);
  return a << 24 | g << 8 | rb;
}

void BlendPartial(const std::uint32_t* src, std::uint32_t* dst, int count) {
  for (int i = 0; i < count; ++i) dst[i] = Over(src[i], dst[i], src[i] >> 24);
}

// Alpha is tested after tinting because the tint can change a pixel's kind: 255 under a tint alpha
// of 128 becomes 128, and 1 under 100 rounds to 0.
void BlendTinted(const std::uint32_t* src, std::uint32_t* dst, int count, PixelRuns::Tint tint) {
  for (int i = 0; i < count; ++i) {
    const std::uint32_t p = Tinted(src[i], tint);
    const std::uint32_t a = p >> 24;
    if (a == 255) {
      dst[i] = p;
    } else if (a != 0) {
      dst[i] = Over(p, dst[i], a);
    }
  }
}

}  // namespace

// Bad arguments give back the default, run-less object. A row with alphas 0, 0, 255, 128 becomes
// three runs: two clear, one opaque, one partial. A run ends with its row at the latest, so the
// lengths of a row add up to the width.
PixelRuns PixelRuns::Build(const std::uint32_t* pixels, int width, int height, int pitchPixels) {
  PixelRuns runs;
  if (pixels == nullptr || width <= 0 || height <= 0 || pitchPixels < width) return runs;
  runs.m_width = width;
  runs.m_height = height;
  runs.m_rowStart.reserve(static_cast<std::size_t>(height) + 1);
  const auto kindOf = [](std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    return a == 0 ? Kind::Clear : a == 255 ? Kind::Opaque : Kind::Partial;
  };
  for (int y = 0; y < height; ++y) {
    runs.m_rowStart.push_back(static_cast<std::uint32_t>(runs.m_runs.size()));
    const std::uint32_t* row = pixels + static_cast<std::size_t>(y) * pitchPixels;
    int x = 0;
    while (x < width) {
      const Kind kind = kindOf(row[x]);
      int end = x + 1;
      while (end < width && kindOf(row[end]) == kind) ++end;
      runs.m_runs.push_back({static_cast<std::uint32_t>(end - x), kind});
      x = end;
    }
  }
  // One extra entry closes the last row, so Blit can read m_rowStart[v + 1] for every row.
  runs.m_rowStart.push_back(static_cast<std::uint32_t>(runs.m_runs.size()));
  return runs;
}

void PixelRuns::Blit(const Pixels& picture, const Rect& source, const Pixels& frame, int x, int y,
                     const Rect& clip, Tint tint) const {
  if (IsEmpty() || picture.data == nullptr || frame.data == nullptr || tint.a == 0) return;
  // The source cut to the picture, the destination moving with its corner.
  int sx = source.x, sy = source.y, sw = source.width, sh = source.height;
  // The corner is reset last because the other two steps need its negative value: sx = -3, sw =
  // 10, x = 20 become sx = 0, sw = 7, x = 23.
  if (sx < 0) x -= sx, sw += sx, sx = 0;
  if (sy < 0) y -= sy, sh += sy, sy = 0;
  sw = std::min(sw, m_width - sx);
  sh = std::min(sh, m_height - sy);
  if (sw <= 0 || sh <= 0) return;
  // What of it lands inside the clip and the frame.
  const int x0 = std::max({x, clip.x, 0});
  const int x1 = std::min({x + sw, clip.x + clip.width, frame.width});
  const int y0 = std::max({y, clip.y, 0});
  const int y1 = std::min({y + sh, clip.y + clip.height, frame.height});
  if (x0 >= x1 || y0 >= y1) return;
  const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
  // Columns [u0, u1) of the picture's rows.
  const int u0 = sx + (x0 - x), u1 = sx + (x1 - x);
  for (int row = y0; row < y1; ++row) {
    const int v = sy + (row - y);
    const auto* src = reinterpret_cast<const std::uint32_t*>(
        picture.data + static_cast<std::ptrdiff_t>(v) * picture.pitch);
    auto* dst = reinterpret_cast<std::uint32_t*>(frame.data +
                                                 static_cast<std::ptrdiff_t>(row) * frame.pitch);
    const int shift = x - sx;  // picture column u lands in frame column u + shift
    int start = 0;
    // Runs store no position, so the walk starts at column 0 of the picture even when u0 is
    // further right, and stops once it reaches u1.
    for (std::uint32_t r = m_rowStart[v]; r < m_rowStart[v + 1] && start < u1; ++r) {
      const Run run = m_runs[r];
      const int end = start + static_cast<int>(run.length);
      // The part of the run inside [u0, u1). With 4 clear then 6 opaque pixels, u0 = 2 and u1 = 7,
      // the first run is skipped and the second copies columns 4 to 6.
      const int a = std::max(start, u0), b = std::min(end, u1);
      // Must come before the continue, or a skipped run would shift the columns of those after it.
      start = end;
      if (a >= b || run.kind == Kind::Clear) continue;
      std::uint32_t* to = dst + (a + shift);
      // Tested before the run's kind, since a tint changes even opaque pixels and rules out a
      // plain copy.
      if (tinted) {
        BlendTinted(src + a, to, b - a, tint);
      } else if (run.kind == Kind::Opaque) {
        std::memcpy(to, src + a, static_cast<std::size_t>(b - a) * sizeof(std::uint32_t));
      } else {
        BlendPartial(src + a, to, b - a);
      }
    }
  }
}

void PixelRuns::Fill(const Pixels& frame, const Rect& rect, const Rect& clip, std::uint32_t pixel,
                     Tint tint) {
  if (frame.data == nullptr) return;
  // One colour covers the whole rectangle, so it is tinted once here and its alpha picks the fill
  // or the blend for every row.
  const std::uint32_t p = Tinted(pixel, tint);
  const std::uint32_t a = p >> 24;
  if (a == 0) return;
  const int x0 = std::max({rect.x, clip.x, 0});
  const int x1 = std::min({rect.x + rect.width, clip.x + clip.width, frame.width});
  const int y0 = std::max({rect.y, clip.y, 0});
  const int y1 = std::min({rect.y + rect.height, clip.y + clip.height, frame.height});
  if (x0 >= x1 || y0 >= y1) return;
  for (int row = y0; row < y1; ++row) {
    auto* dst = reinterpret_cast<std::uint32_t*>(frame.data +
                                                 static_cast<std::ptrdiff_t>(row) * frame.pitch);
    if (a == 255) {
      std::fill(dst + x0, dst + x1, p);
    } else {
      for (int x = x0; x < x1; ++x) dst[x] = Over(p, dst[x], a);
    }
  }
}

// Draws the parallelogram given by a corner and the ends of its two edges, taking the nearest
// texel without filtering. False means null data or an area too small to invert; true also covers
// a shape that is fully clipped or fully transparent.
bool PixelRuns::BlitTransformed(const Pixels& picture, const Pixels& frame, const Rect& clip,
                                const Point (&corners)[3], const Point (&uv)[3], Tint tint) {
  if (picture.data == nullptr || frame.data == nullptr) return false;
  const double ax = corners[0].x, ay = corners[0].y;
  const double e1x = corners[1].x - ax, e1y = corners[1].y - ay;
  const double e2x = corners[2].x - ax, e2y = corners[2].y - ay;
  const double det = e1x * e2y - e1y * e2x;
  // Written as a negated comparison so that a NaN determinant is refused too.
  if (!(std::fabs(det) > 1e-6)) return false;
  if (tint.a == 0) return true;
  // The texels the corners span: no pixel takes one from beyond them.
  const auto span = [&](float Point::*axis, int size, int& lo, int& hi) {
    // d is the implied fourth corner. The 1e-3 slack absorbs float error at texel borders: a span
    // of 0 to 16 in a wider picture gives columns 0 to 15, and so does one ending at 16.0005.
    // Clamping needs a size of at least 1.
    const float a = uv[0].*axis, b = uv[1].*axis, c = uv[2].*axis, d = b + c - a;
    lo = std::clamp(static_cast<int>(std::floor(std::min({a, b, c, d}) + 1e-3f)), 0, size - 1);
    hi = std::clamp(static_cast<int>(std::ceil(std::max({a, b, c, d}) - 1e-3f)) - 1, lo, size - 1);
  };
  int u0 = 0, u1 = 0, v0 = 0, v1 = 0;
  span(&Point::x, picture.width, u0, u1);
  span(&Point::y, picture.height, v0, v1);
  // Frame pixels whose centres may fall inside.
  const double xs[4] = {ax, ax + e1x, ax + e2x, ax + e1x + e2x};
  const double ys[4] = {ay, ay + e1y, ay + e2y, ay + e1y + e2y};
  const int x0 = std::max({static_cast<int>(std::floor(*std::min_element(xs, xs + 4))), clip.x, 0});
  const int x1 = std::min({static_cast<int>(std::ceil(*std::max_element(xs, xs + 4))),
                           clip.x + clip.width, frame.width});
  const int y0 = std::max({static_cast<int>(std::floor(*std::min_element(ys, ys + 4))), clip.y, 0});
  const int y1 = std::min({static_cast<int>(std::ceil(*std::max_element(ys, ys + 4))),
                           clip.y + clip.height, frame.height});
  // (s, t): where a point lies along the two edges, 0..1 inside; they move by fixed steps along
  // a row, and the texel by fixed steps with them.
  const double dsdx = e2y / det, dtdx = -e1y / det;
  const double du1 = uv[1].x - uv[0].x, dv1 = uv[1].y - uv[0].y;
  const double du2 = uv[2].x - uv[0].x, dv2 = uv[2].y - uv[0].y;
  for (int row = y0; row < y1; ++row) {
    const double py = row + 0.5 - ay;
    const double px = x0 + 0.5 - ax;
    // Solves for the pixel centre in terms of the two edges. For edges (10, 0) and (0, 10), det is
    // 100, and a centre 0.5 right of the corner has s = 0.05, then moves by 0.1 a pixel. Starting
    // afresh on each row keeps the rounding error of the additions from building up down the
    // shape.
    double s = (px * e2y - py * e2x) / det;
    double t = (py * e1x - px * e1y) / det;
    auto* dst = reinterpret_cast<std::uint32_t*>(frame.data +
                                                 static_cast<std::ptrdiff_t>(row) * frame.pitch);
    for (int x = x0; x < x1; ++x, s += dsdx, t += dtdx) {
      // The far edges are excluded, so a centre exactly on one is left to a shape that begins
      // there and is not blended twice.
      if (s < 0.0 || s >= 1.0 || t < 0.0 || t >= 1.0) continue;
      // Rounding in s and t can land just outside the spanned texels; the clamp keeps the read
      // within them and within the picture.
      const int u = std::clamp(static_cast<int>(std::floor(uv[0].x + s * du1 + t * du2)), u0, u1);
      const int v = std::clamp(static_cast<int>(std::floor(uv[0].y + s * dv1 + t * dv2)), v0, v1);
      std::uint32_t p = reinterpret_cast<const std::uint32_t*>(
          picture.data + static_cast<std::ptrdiff_t>(v) * picture.pitch)[u];
      if (tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255) p = Tinted(p, tint);
      const std::uint32_t a = p >> 24;
      if (a == 255) {
        dst[x] = p;
      } else if (a != 0) {
        dst[x] = Over(p, dst[x], a);
      }
    }
  }
  return true;
}

}  // namespace engine
