#pragma once
// A picture in memory: width x height pixels, RGBA8 with straight (not premultiplied) alpha,
// rows top to bottom. What decoders, text rasterizers and screenshots exchange.

#include <cstdint>
#include <vector>

namespace engine {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

  [[nodiscard]] bool IsValid() const {
    return width > 0 && height > 0 && rgba.size() == static_cast<std::size_t>(width) * height * 4;
  }
};

}  // namespace engine
