#pragma once
// The seam through which downloaded pictures are decoded. The network module links no image
// library: the runtime hands the client a decoder from the platform layer
// (HttpClient::SetImageDecoder), and tests hand it a small one of their own.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "engine/render/image.h"

namespace engine {

// Limits of one downloaded picture: the download is cut off past maxBytes, and a picture with a
// side longer than maxSide pixels is refused.
struct HttpImageLimits {
  std::size_t maxBytes = 8u * 1024u * 1024u;
  int maxSide = 4096;
  // The download's own whole-request time-out; the client's when unset.
  std::optional<double> totalTimeoutSeconds{};
};

// Decodes encoded picture bytes (PNG, JPEG, ...) into RGBA8. Returns empty for bytes it cannot
// decode, and should return empty without decoding the pixels when the picture's header announces
// a side longer than `maxSide`. Called on the main thread from HttpClient::Poll.
using HttpImageDecoder =
    std::function<std::optional<Image>(std::span<const std::uint8_t> bytes, int maxSide)>;

}  // namespace engine
