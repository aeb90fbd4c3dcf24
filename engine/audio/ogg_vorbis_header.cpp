#include "engine/audio/ogg_vorbis_header.h"

namespace engine {
namespace {

constexpr std::size_t kPageHeader = 27;  // up to the segment table

std::uint64_t Le(std::string_view b, std::size_t at, int bytes) {
  std::uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) {
    v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
  }
  return v;
}

bool PageAt(std::string_view b, std::size_t at) {
  return at + kPageHeader <= b.size() && b.substr(at, 4) == "OggS" && b[at + 4] == 0;
}

}  // namespace

std::optional<OggVorbisFormat> OggVorbisHeader::Peek(std::string_view b) {
  if (!PageAt(b, 0)) return std::nullopt;
  const std::uint64_t serial = Le(b, 14, 4);
  const std::size_t segments = static_cast<unsigned char>(b[26]);
  const std::size_t packet = kPageHeader + segments;
  // The identification header: type 1, "vorbis", version 0, channels, rate.
  if (packet + 16 > b.size() || b.substr(packet, 7) != "\x01vorbis" || Le(b, packet + 7, 4) != 0) {
    return std::nullopt;
  }
  OggVorbisFormat format;
  format.channels = static_cast<unsigned char>(b[packet + 11]);
  format.sampleRate = static_cast<int>(Le(b, packet + 12, 4));
  if (format.channels <= 0 || format.sampleRate <= 0) return std::nullopt;
  // The last page of this stream that ends a packet carries the number of frames decoded by its
  // end. Pages are at most 64 KiB, so the search never has to look far back.
  for (std::size_t at = b.size() >= kPageHeader ? b.size() - kPageHeader : 0;; --at) {
    if (PageAt(b, at) && Le(b, at + 14, 4) == serial) {
      const auto granule = static_cast<std::int64_t>(Le(b, at + 6, 8));
      if (granule > 0) {
        format.frames = granule;
        return format;
      }
    }
    if (at == 0 || b.size() - at > 2 * 65536) break;
  }
  return std::nullopt;
}

}  // namespace engine
