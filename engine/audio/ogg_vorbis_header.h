#pragma once
// What an Ogg Vorbis file's headers tell without setting up a decoder: its channels and sample
// rate (the identification header in the first page) and its length in frames (the granule
// position of the stream's last page). Reading it costs a look at the first and last few pages,
// where opening a decoder builds every codebook first. Empty for anything else (other codecs in
// Ogg, chained or damaged streams), where the caller asks a full reader instead.

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct OggVorbisFormat {
  std::int64_t frames = 0;
  int sampleRate = 0;
  int channels = 0;
};

class OggVorbisHeader {
 public:
  [[nodiscard]] static std::optional<OggVorbisFormat> Peek(std::string_view bytes);
};

}  // namespace engine
