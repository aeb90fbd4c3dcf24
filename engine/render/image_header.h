#pragma once
// The pixel size an encoded picture declares, read from its header without decoding it, so that
// a downloaded file can be refused before a decoder allocates what its header claims (a few
// hundred bytes can announce a picture of gigabytes). Knows PNG, JPEG, GIF, BMP and WebP; an
// unknown or truncated header gives an empty result. The size is the largest the decoder will
// allocate: for a GIF, the logical screen or any frame's extent, whichever is larger.

#include <optional>
#include <string_view>

namespace engine {

struct ImageSize {
  int width = 0;
  int height = 0;
};

class ImageHeader {
 public:
  [[nodiscard]] static std::optional<ImageSize> Peek(std::string_view bytes);
  // An SVG document's own pixel size from the width and height of its root element, when both
  // are whole numbers of pixels ("120" or "120px"); empty otherwise (other units, percentages,
  // a size only in the view box), where rasterizing it unscaled tells.
  [[nodiscard]] static std::optional<ImageSize> PeekSvg(std::string_view svg);
};

}  // namespace engine
