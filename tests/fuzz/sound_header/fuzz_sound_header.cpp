// Sound files as the program reads them: the Ogg Vorbis headers peeked without a decoder, then the
// whole file opened as a clip (libsndfile on the bytes in memory). Any bytes: no crash, no hang,
// nothing allocated for what a header merely claims.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/ogg_vorbis_header.h"
#include "tests/fuzz/fuzz_quiet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kg_fuzz::Quiet();
  std::string bytes(reinterpret_cast<const char*>(data), size);
  (void)engine::OggVorbisHeader::Peek(bytes);
  (void)engine::AudioClip::FromBytes("fuzz", std::move(bytes));
  return 0;
}
