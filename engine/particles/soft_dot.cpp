/*
 * Builds a square white RGBA image in memory in which only the alpha varies, each pixel's alpha
 * following from its distance to the centre.
 */
#include "engine/particles/soft_dot.h"

#include <algorithm>
#include <cmath>

namespace engine {

Image MakeSoftDot(int size, float hardness) {
  size = std::max(size, 2);
  // Stopping short of 1 keeps the division by 1 - hardness below finite.
  hardness = std::clamp(hardness, 0.0f, 0.999f);
  Image image;
  image.width = size;
  image.height = size;
  image.rgba.assign(static_cast<std::size_t>(size) * size * 4, 255);
  const float centre = static_cast<float>(size) * 0.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Distance of the pixel's centre from the disc's centre, 1 at the rim.
      const float dx = (static_cast<float>(x) + 0.5f - centre) / centre;
      const float dy = (static_cast<float>(y) + 0.5f - centre) / centre;
      const float r = std::sqrt(dx * dx + dy * dy);
      // With hardness 0.5, a pixel at r = 0.75 gets t = 0.5 and alpha 0.5, stored as 128; in the
      // corners r exceeds 1 and the clamp gives 0.
      const float t = std::clamp((1.0f - r) / (1.0f - hardness), 0.0f, 1.0f);
      const float alpha = t * t * (3.0f - 2.0f * t);
      image.rgba[(static_cast<std::size_t>(y) * size + x) * 4 + 3] =
          static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
    }
  }
  return image;
}

}  // namespace engine
