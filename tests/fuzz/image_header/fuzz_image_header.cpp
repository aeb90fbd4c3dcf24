// The picture header reader over any bytes: no read past the end, sizes always positive.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/render/image_header.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto peeked =
      engine::ImageHeader::Peek(std::string_view(reinterpret_cast<const char*>(data), size));
  if (peeked && (peeked->width <= 0 || peeked->height <= 0)) std::abort();
  return 0;
}
