// The run blit against a straightforward per-pixel blend: pictures of clear, opaque and partly
// covered runs (and rows mixing them), drawn at offsets, through clips, off the frame's edges,
// from parts of the picture and with tints; every pixel of the frame is compared, those outside
// the drawn part included.
#include "engine/render/pixel_runs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace engine {
namespace {

using Picture = std::vector<std::uint32_t>;

// Each argument must lie in 0 to 255: nothing is masked here, so a larger value would spill into
// the channel above. Argb(255, 0, 0, 1) gives 0xFF000001, with alpha in the top byte and blue in
// the lowest.
std::uint32_t Argb(int a, int r, int g, int b) {
  return static_cast<std::uint32_t>(a) << 24 | static_cast<std::uint32_t>(r) << 16 |
         static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b);
}
// The shift picks the channel: 24 alpha, 16 red, 8 green, 0 blue. The result is a signed int so
// that callers can subtract two channels and take the absolute value.
int Channel(std::uint32_t p, int shift) {
  return static_cast<int>((p >> shift) & 0xFFu);
}

// The blend written out in floating point: the tint multiplied in, then src over dst.
std::uint32_t Reference(std::uint32_t src, std::uint32_t dst, PixelRuns::Tint tint) {
  // Pixel alpha and tint alpha multiply into one coverage: alpha 128 under a tint alpha of 100
  // gives about 0.502 * 0.392 = 0.197.
  const double a = Channel(src, 24) / 255.0 * (tint.a / 255.0);
  const int tints[3] = {tint.r, tint.g, tint.b};
  std::uint32_t out =
      static_cast<std::uint32_t>(std::lround((a + Channel(dst, 24) / 255.0 * (1 - a)) * 255)) << 24;
  // Shifts run 16, 8, 0, matching the red, green, blue order of the tints. The source colour is
  // not premultiplied, so it is weighted by the coverage here; the frame's colour is weighted by
  // what is left, regardless of the frame's own alpha.
  for (int c = 0; c < 3; ++c) {
    const int shift = 16 - 8 * c;
    const double s = Channel(src, shift) * (tints[c] / 255.0);
    out |= static_cast<std::uint32_t>(std::lround(s * a + Channel(dst, shift) * (1 - a))) << shift;
  }
  return out;
}

// A picture whose rows each mix runs differently: clear, opaque, partial, alternating pixels.
Picture MixedPicture(int width, int height) {
  Picture p(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int a = 0;
      // The pattern repeats every five rows, so a picture needs at least five rows to contain all
      // the kinds of run.
      switch (y % 5) {
        case 0:
          a = 0;
          break;  // clear row
        case 1:
          a = 255;
          break;  // opaque row
        case 2:
          // At width 23 the borders fall at 7 and 15: columns 0 to 6 are clear, 7 to 14 opaque and
          // 15 to 22 half covered.
          a = x < width / 3 ? 0 : x < 2 * width / 3 ? 255 : 128;
          break;
        case 3:
          // Row 3 starts 33, 70, 107, reaches 255 at column 6 and wraps to 36 at column 7.
          a = (x * 37 + y * 11) % 256;
          break;  // every alpha, in no order
        case 4:
          a = x % 2 == 0 ? 255 : 0;
          break;  // runs of one pixel
      }
      // Colour changes with column and row, so a pixel taken from the wrong place shows up. Clear
      // pixels carry a colour as well, which would become visible if one were copied instead of
      // skipped.
      p[static_cast<std::size_t>(y) * width + x] = Argb(a, (x * 29) % 256, (y * 53) % 256, 200);
    }
  }
  return p;
}

// Each case is drawn once, then every frame pixel is mapped back to the picture pixel it should
// show and compared with the floating-point blend.
TEST(PixelRuns, BlitMatchesAStraightforwardBlend) {
  constexpr int kW = 23, kH = 15, kFrameW = 40, kFrameH = 30;
  Picture picture = MixedPicture(kW, kH);
  // The last argument is the pitch in pixels, while the pixel views passed to Blit give theirs in
  // bytes, hence kW * 4 there.
  const PixelRuns runs = PixelRuns::Build(picture.data(), kW, kH, kW);
  ASSERT_FALSE(runs.IsEmpty());
  struct Case {
    const char* what;
    PixelRuns::Rect source;
    int x, y;
    PixelRuns::Rect clip;
    PixelRuns::Tint tint;
  };
  const PixelRuns::Rect whole{0, 0, kW, kH};
  const PixelRuns::Rect frameClip{0, 0, kFrameW, kFrameH};
  // The cuts leave known parts. At (-6, -3) 17 columns and 12 rows stay visible; the clip starting
  // at -10 ends at column 10 and row 8, leaving columns 5 to 9 and rows 4 to 7; the source at (15,
  // 10) has only 8 columns and 5 rows of picture left.
  const Case cases[] = {
      {"whole picture", whole, 5, 4, frameClip, {}},
      {"part of it", {4, 3, 11, 9}, 2, 7, frameClip, {}},
      {"off the top left", whole, -6, -3, frameClip, {}},
      {"off the bottom right", whole, 30, 22, frameClip, {}},
      {"through a clip", whole, 5, 4, {9, 6, 7, 5}, {}},
      {"clip outside the frame", whole, 5, 4, {-10, -10, 20, 18}, {}},
      {"faded", whole, 5, 4, frameClip, {255, 255, 255, 100}},
      {"tinted", whole, 5, 4, frameClip, {40, 160, 255, 255}},
      {"tinted and faded", {1, 2, 20, 12}, 9, 3, frameClip, {0, 0, 0, 190}},
      {"source past the picture", {15, 10, 30, 30}, 0, 0, frameClip, {}},
      {"nothing left", whole, 45, 4, frameClip, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Picture frame(static_cast<std::size_t>(kFrameW) * kFrameH);
    // The old frame varies in alpha too, so the blend is also checked over partly covered and
    // clear destinations.
    for (std::size_t i = 0; i < frame.size(); ++i) {
      frame[i] = Argb(static_cast<int>(i * 7 % 256), static_cast<int>(i * 13 % 256),
                      static_cast<int>(i * 3 % 256), static_cast<int>(i * 17 % 256));
    }
    // Blit overwrites the frame in place, so the expected blend needs this copy of the old pixels.
    const Picture before = frame;
    runs.Blit({reinterpret_cast<std::uint8_t*>(picture.data()), kW * 4, kW, kH}, c.source,
              {reinterpret_cast<std::uint8_t*>(frame.data()), kFrameW * 4, kFrameW, kFrameH}, c.x,
              c.y, c.clip, c.tint);
    // The source cut to the picture, and where each frame pixel takes its picture pixel from.
    const int sx0 = std::max(c.source.x, 0), sy0 = std::max(c.source.y, 0);
    const int sx1 = std::min(c.source.x + c.source.width, kW);
    const int sy1 = std::min(c.source.y + c.source.height, kH);
    int mismatches = 0;
    for (int y = 0; y < kFrameH; ++y) {
      for (int x = 0; x < kFrameW; ++x) {
        // The mapping uses the uncut source origin, because cutting must not shift the picture.
        // Drawn at x = -6, frame column 0 shows picture column 6.
        const int u = x - c.x + c.source.x, v = y - c.y + c.source.y;
        const bool inside = u >= sx0 && u < sx1 && v >= sy0 && v < sy1 && x >= c.clip.x &&
                            x < c.clip.x + c.clip.width && y >= c.clip.y &&
                            y < c.clip.y + c.clip.height;
        const std::uint32_t old = before[static_cast<std::size_t>(y) * kFrameW + x];
        const std::uint32_t got = frame[static_cast<std::size_t>(y) * kFrameW + x];
        // Outside the drawn part u and v may be negative or past the end, so the picture is read
        // only when inside holds.
        const std::uint32_t src = inside ? picture[static_cast<std::size_t>(v) * kW + u] : 0;
        const bool untouched = !inside || Channel(src, 24) == 0;
        const std::uint32_t want = untouched ? old : Reference(src, old, c.tint);
        for (int shift = 0; shift < 32; shift += 8) {
          // One step of rounding either way; a pixel the draw does not reach stays exactly.
          const int tolerance = untouched ? 0 : 1;
          // The count rises only on a failed comparison, because && stops before it otherwise. The
          // first four are printed in detail and the rest only counted, which keeps a badly broken
          // blit readable.
          if (std::abs(Channel(got, shift) - Channel(want, shift)) > tolerance &&
              ++mismatches < 5) {
            ADD_FAILURE() << "pixel (" << x << ", " << y << ") bits " << shift << ": got "
                          << Channel(got, shift) << ", want " << Channel(want, shift);
          }
        }
      }
    }
    EXPECT_EQ(mismatches, 0);
  }
}

// A fill is the blend of one pixel over a rectangle, cut to the clip and the frame.
TEST(PixelRuns, FillBlendsOnePixelOverARectangle) {
  constexpr int kW = 12, kH = 9;
  struct Case {
    std::uint32_t pixel;
    PixelRuns::Rect rect, clip;
    PixelRuns::Tint tint;
  };
  // The second case leaves columns 1 to 5 and rows 2 to 5 after the clip. The clear pixel must
  // leave the colours as they were, and the negative width covers no pixel at all.
  const Case cases[] = {
      {Argb(255, 10, 200, 30), {2, 1, 6, 5}, {0, 0, kW, kH}, {}},
      {Argb(90, 250, 20, 130), {-3, -2, 9, 30}, {1, 2, 20, 4}, {}},
      {Argb(255, 250, 250, 250), {4, 4, 20, 20}, {0, 0, kW, kH}, {128, 64, 255, 200}},
      {Argb(0, 1, 2, 3), {0, 0, kW, kH}, {0, 0, kW, kH}, {}},
      {Argb(255, 1, 2, 3), {5, 5, -2, 3}, {0, 0, kW, kH}, {}},
  };
  for (const Case& c : cases) {
    Picture frame(static_cast<std::size_t>(kW) * kH);
    for (std::size_t i = 0; i < frame.size(); ++i)
      frame[i] = Argb(200, static_cast<int>(i * 9 % 256), 77, 3);
    const Picture before = frame;
    PixelRuns::Fill({reinterpret_cast<std::uint8_t*>(frame.data()), kW * 4, kW, kH}, c.rect, c.clip,
                    c.pixel, c.tint);
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        const bool inside = x >= c.rect.x && x < c.rect.x + c.rect.width && y >= c.rect.y &&
                            y < c.rect.y + c.rect.height && x >= c.clip.x &&
                            x < c.clip.x + c.clip.width && y >= c.clip.y &&
                            y < c.clip.y + c.clip.height;
        const std::uint32_t old = before[y * kW + x];
        // Coverage 0 makes the reference return the old pixel, so the clear case needs no branch
        // of its own.
        const std::uint32_t want = inside ? Reference(c.pixel, old, c.tint) : old;
        for (int shift = 0; shift < 32; shift += 8) {
          EXPECT_NEAR(Channel(frame[y * kW + x], shift), Channel(want, shift), inside ? 1 : 0)
              << "pixel (" << x << ", " << y << ") bits " << shift;
        }
      }
    }
  }
}

// A turned or sheared picture: every frame pixel whose centre lies inside the parallelogram takes
// its nearest texel, blended; those outside stay. Pixels whose centres lie on an edge may go
// either way.
TEST(PixelRuns, BlitTransformedSamplesTheNearestTexelInsideTheParallelogram) {
  constexpr int kW = 9, kH = 7, kFrameW = 40, kFrameH = 32;
  Picture picture = MixedPicture(kW, kH);
  const PixelRuns::Pixels source{reinterpret_cast<std::uint8_t*>(picture.data()), kW * 4, kW, kH};
  using P = PixelRuns::Point;
  // Corner 0 is the origin, corner 1 the end of the first side and corner 2 the end of the second;
  // the fourth corner follows from them. The uv points match the corners one to one and are in
  // texels, not in 0 to 1.
  struct Case {
    const char* what;
    P corners[3];
    P uv[3];
    PixelRuns::Rect clip;
    PixelRuns::Tint tint;
  };
  const float c30 = std::cos(0.5236f), s30 = std::sin(0.5236f);
  // In the first case 9 texels span 18 pixels and 7 span 14, so each texel covers about two pixels
  // each way. In the last, u runs leftwards and v upwards.
  const Case cases[] = {
      {"turned by 30 degrees, scaled up",
       {{12, 3}, {12 + 18 * c30, 3 + 18 * s30}, {12 - 14 * s30, 3 + 14 * c30}},
       {{0, 0}, {kW, 0}, {0, kH}},
       {0, 0, kFrameW, kFrameH},
       {}},
      {"sheared, mirrored, part of the picture",
       {{30.3f, 4.6f}, {8.1f, 6.2f}, {33.7f, 25.9f}},
       {{2, 1}, {8, 1}, {2, 6}},
       {0, 0, kFrameW, kFrameH},
       {}},
      {"upside down, tinted, clipped",
       {{35, 30}, {5, 30}, {35, 2}},
       {{0, 0}, {kW, 0}, {0, kH}},
       {6, 5, 20, 15},
       {200, 90, 255, 160}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Picture frame(static_cast<std::size_t>(kFrameW) * kFrameH, Argb(255, 30, 60, 90));
    const Picture before = frame;
    ASSERT_TRUE(PixelRuns::BlitTransformed(
        source, {reinterpret_cast<std::uint8_t*>(frame.data()), kFrameW * 4, kFrameW, kFrameH},
        c.clip, c.corners, c.uv, c.tint));
    const double ax = c.corners[0].x, ay = c.corners[0].y;
    const double e1x = c.corners[1].x - ax, e1y = c.corners[1].y - ay;
    const double e2x = c.corners[2].x - ax, e2y = c.corners[2].y - ay;
    // Solves p = s * e1 + t * e2 for the pixel centre. Mirrored corners make the determinant
    // negative, but the division cancels the sign. In the upside-down case it is 840, and pixel
    // (20, 10) gives s = 0.483 and t = 0.696, thus u = 4.35, v = 4.875 and texel (4, 4).
    const double det = e1x * e2y - e1y * e2x;
    int mismatches = 0;
    for (int y = 0; y < kFrameH; ++y) {
      for (int x = 0; x < kFrameW; ++x) {
        const double px = x + 0.5 - ax, py = y + 0.5 - ay;
        const double s = (px * e2y - py * e2x) / det, t = (py * e1x - px * e1y) / det;
        const bool inClip = x >= c.clip.x && x < c.clip.x + c.clip.width && y >= c.clip.y &&
                            y < c.clip.y + c.clip.height;
        const bool onEdge =
            std::min({std::fabs(s), std::fabs(1 - s), std::fabs(t), std::fabs(1 - t)}) < 1e-4;
        const bool inside = inClip && s >= 0 && s < 1 && t >= 0 && t < 1;
        const std::uint32_t old = before[static_cast<std::size_t>(y) * kFrameW + x];
        const std::uint32_t got = frame[static_cast<std::size_t>(y) * kFrameW + x];
        std::uint32_t want = old;
        if (inside) {
          const double u = c.uv[0].x + s * (c.uv[1].x - c.uv[0].x) + t * (c.uv[2].x - c.uv[0].x);
          const double v = c.uv[0].y + s * (c.uv[1].y - c.uv[0].y) + t * (c.uv[2].y - c.uv[0].y);
          // Rounding can carry u or v onto the far edge when s or t is just below 1; the clamp
          // keeps the index within the picture.
          const int tu = std::clamp(static_cast<int>(std::floor(u)), 0, kW - 1);
          const int tv = std::clamp(static_cast<int>(std::floor(v)), 0, kH - 1);
          want = Reference(picture[static_cast<std::size_t>(tv) * kW + tu], old, c.tint);
          if (Channel(picture[static_cast<std::size_t>(tv) * kW + tu], 24) == 0) want = old;
        }
        // Only edge pixels within the clip are excused; those outside it must still be unchanged.
        if (onEdge && inClip) continue;
        for (int shift = 0; shift < 32; shift += 8) {
          if (std::abs(Channel(got, shift) - Channel(want, shift)) > (inside ? 1 : 0) &&
              ++mismatches < 5) {
            ADD_FAILURE() << "pixel (" << x << ", " << y << ") bits " << shift << ": got "
                          << Channel(got, shift) << ", want " << Channel(want, shift);
          }
        }
      }
    }
    EXPECT_EQ(mismatches, 0);
  }
  // The sides (2, 2) and (4, 4) give a determinant of 2 * 4 - 2 * 4 = 0, so no pixel can be mapped
  // back and the call must return false.
  Picture frame(16, 0);
  const P flat[3] = {{1, 1}, {3, 3}, {5, 5}};  // all on one line
  EXPECT_FALSE(PixelRuns::BlitTransformed(source,
                                          {reinterpret_cast<std::uint8_t*>(frame.data()), 16, 4, 4},
                                          {0, 0, 4, 4}, flat, {{0, 0}, {kW, 0}, {0, kH}}, {}));
}

// Opaque runs are copied as they are and fully covered pixels need no rounding; the runs of a
// picture follow its pixels, a pitch wider than the picture included.
TEST(PixelRuns, CopiesOpaqueRunsExactlyAndReadsRowsByThePitch) {
  constexpr int kW = 6, kH = 3, kPitch = 9;
  // The three pixels of padding after each row stay clear, while the picture itself is opaque.
  // Rows read 6 apart instead of 9 would pull padding into the result.
  Picture picture(static_cast<std::size_t>(kPitch) * kH, Argb(0, 1, 2, 3));
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) picture[y * kPitch + x] = Argb(255, x * 40, y * 80, 7);
  }
  const PixelRuns runs = PixelRuns::Build(picture.data(), kW, kH, kPitch);
  Picture frame(static_cast<std::size_t>(kW) * kH, Argb(255, 9, 9, 9));
  runs.Blit({reinterpret_cast<std::uint8_t*>(picture.data()), kPitch * 4, kW, kH}, {0, 0, kW, kH},
            {reinterpret_cast<std::uint8_t*>(frame.data()), kW * 4, kW, kH}, 0, 0, {0, 0, kW, kH},
            {});
  for (int y = 0; y < kH; ++y) {
    // Equality is exact here, without the one step of rounding the blended cases allow.
    for (int x = 0; x < kW; ++x) EXPECT_EQ(frame[y * kW + x], picture[y * kPitch + x]);
  }
  // A null picture or a zero width must give empty runs.
  EXPECT_TRUE(PixelRuns::Build(nullptr, 4, 4, 4).IsEmpty());
  EXPECT_TRUE(PixelRuns::Build(picture.data(), 0, 4, 4).IsEmpty());
}

}  // namespace
}  // namespace engine
