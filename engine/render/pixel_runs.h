#pragma once
// A picture's rows cut into runs of transparent, opaque and partly covered pixels, and the 1:1
// blit over a 32-bit frame that uses them: transparent runs are skipped without reading the
// frame, opaque runs are copied, and only the pixels in between are blended. A software frame
// spends most of its time in the large, mostly empty or mostly covered layers of a scene, which a
// per-pixel blend reads and writes whole.
//
// Pixels are 32-bit words with alpha in the top byte and red, green, blue below it (ARGB8888, the
// software frame's own order); the frame's top byte receives the blended alpha. Blending is
// straight alpha, "over": out = src * a + dst * (1 - a), rounded to the nearest step, with the
// draw's colour and alpha multiplied into the picture first. The runs describe the pixels they
// were built from: a picture whose pixels change needs its runs built again.

#include <cstdint>
#include <vector>

namespace engine {

class PixelRuns {
 public:
  // A rectangle of 32-bit pixels; pitch in bytes.
  struct Pixels {
    std::uint8_t* data = nullptr;
    int pitch = 0;
    int width = 0;
    int height = 0;
  };
  struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
  };
  // The draw's colour, multiplied into the picture's (255: unchanged).
  struct Tint {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
  };

  PixelRuns() = default;
  // The runs of every row of a width x height picture.
  [[nodiscard]] static PixelRuns Build(const std::uint32_t* pixels, int width, int height,
                                       int pitchPixels);

  [[nodiscard]] bool IsEmpty() const { return m_width == 0 || m_height == 0; }
  [[nodiscard]] int Width() const { return m_width; }
  [[nodiscard]] int Height() const { return m_height; }

  // Draws the part `source` of the picture (its pixels, which the runs were built from) with its
  // top-left corner at (x, y) of the frame, inside `clip` (a part of the frame). Parts outside
  // the picture, the clip or the frame are left out.
  void Blit(const Pixels& picture, const Rect& source, const Pixels& frame, int x, int y,
            const Rect& clip, Tint tint) const;
  // Blends one pixel's colour (ARGB) over `rect` of the frame, inside `clip`: a picture of one
  // colour drawn at any size, or a row of one stretched along it.
  static void Fill(const Pixels& frame, const Rect& rect, const Rect& clip, std::uint32_t pixel,
                   Tint tint);
  // A turned (or sheared) picture: the parallelogram with corners `corners[0..2]` and
  // corners[1] + corners[2] - corners[0] (x, y in the frame), its corner 0 at texel `uv0` of the
  // picture, corner 1 at `uv1` and corner 2 at `uv2` (texel units). Each frame pixel whose centre
  // falls inside takes the nearest texel, kept inside the texels the corners span, blended as
  // Blit does. False (nothing drawn) for a degenerate parallelogram.
  struct Point {
    float x = 0;
    float y = 0;
  };
  static bool BlitTransformed(const Pixels& picture, const Pixels& frame, const Rect& clip,
                              const Point (&corners)[3], const Point (&uv)[3], Tint tint);

 private:
  enum class Kind : std::uint8_t { Clear, Opaque, Partial };
  struct Run {
    std::uint32_t length;
    Kind kind;
  };
  std::vector<Run> m_runs;
  std::vector<std::uint32_t> m_rowStart;  // per row, its first run; one more at the end
  int m_width = 0;
  int m_height = 0;
};

}  // namespace engine
