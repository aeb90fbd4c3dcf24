// The gzip inflater over any bytes, within a cap: no crash, no leak, nothing past the cap.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/net/gzip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kCap = 1u << 20;
  const auto out = engine::Gzip::Inflate(std::span<const std::uint8_t>(data, size), kCap);
  if (out && out->size() > kCap) std::abort();
  (void)engine::Gzip::InflateText(std::span<const std::uint8_t>(data, size), kCap);
  return 0;
}
