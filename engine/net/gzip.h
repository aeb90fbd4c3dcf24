#pragma once
// gzip streams in memory, on zlib. Inflate is all or nothing: a stream that is corrupt, cut short,
// followed by stray bytes, or that would grow past the caller's cap gives no result at all, never
// the part that happened to decode.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Gzip {
 public:
  // The whole decompressed content of one gzip stream (or several concatenated members, as gzip
  // itself writes them), or empty when the input is not a complete, valid gzip stream or its
  // content is longer than `maxOutput` bytes. An empty input is not a gzip stream.
  [[nodiscard]] static std::optional<std::vector<std::uint8_t>> Inflate(
      std::span<const std::uint8_t> compressed, std::size_t maxOutput);
  // As Inflate, the content as text (bytes unchanged; answers are UTF-8).
  [[nodiscard]] static std::optional<std::string> InflateText(
      std::span<const std::uint8_t> compressed, std::size_t maxOutput);

  // One gzip member holding `data`; empty only if zlib fails (out of memory).
  [[nodiscard]] static std::optional<std::vector<std::uint8_t>> Compress(
      std::span<const std::uint8_t> data);
  [[nodiscard]] static std::optional<std::vector<std::uint8_t>> Compress(std::string_view text);
};

}  // namespace engine
