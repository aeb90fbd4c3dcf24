/*
 * Runs two passes, each giving colourless transparent pixels the average colour of the sources
 * among their eight neighbours, so colour spreads one pixel per pass.
 */
#include "engine/render/edge_bleed.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

void BleedIntoTransparent(Image& image) {
  const int w = image.width, h = image.height;
  std::uint8_t* px = image.rgba.data();
  const auto at = [w](int x, int y) { return (static_cast<std::size_t>(y) * w + x) * 4; };
  // Sources are fixed before a pass writes; testing live pixels would let colour run along the
  // scan direction within one pass.
  std::vector<bool> source(static_cast<std::size_t>(w) * h);
  for (int pass = 0; pass < 2; ++pass) {
    // Colour sources of this pass: visible pixels and those coloured by the previous one.
    for (std::size_t i = 0; i < source.size(); ++i) {
      // A visible black pixel is a source through its alpha; a transparent pixel needs some colour
      // to be one.
      source[i] = px[i * 4 + 3] != 0 || (px[i * 4] | px[i * 4 + 1] | px[i * 4 + 2]) != 0;
    }
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if (source[static_cast<std::size_t>(y) * w + x]) continue;
        int r = 0, g = 0, b = 0, n = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
            if (!source[static_cast<std::size_t>(ny) * w + nx]) continue;
            const std::size_t o = at(nx, ny);
            r += px[o];
            g += px[o + 1];
            b += px[o + 2];
            ++n;
          }
        }
        // No source nearby: the pixel waits for the next pass, and the division below never sees
        // zero.
        if (n == 0) continue;
        const std::size_t o = at(x, y);
        // Integer average: reds of 200 and 101 give 301 / 2 = 150.
        px[o] = static_cast<std::uint8_t>(r / n);
        px[o + 1] = static_cast<std::uint8_t>(g / n);
        px[o + 2] = static_cast<std::uint8_t>(b / n);
      }
    }
  }
}

}  // namespace engine
