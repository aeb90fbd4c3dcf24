#pragma once
// One playing of a long sound, decoded from its encoded bytes a chunk at a time instead of held
// decoded whole (the bytes read again, if they were let go, when the stream opens, and held while
// it lives): the decoder thread fills a ring of the output's samples (rate, channels and
// format converted by SDL_AudioStream) and the audio thread takes them from it, so what one
// playing holds stays bounded by the ring however long the sound. A looping stream starts the
// file over when it runs out and carries on with the same converter: the sample after the last is
// the first, with no gap or click at the seam.
//
// One thread fills (Fill), another takes (Take, Skip); neither waits for the other. The decoder
// is opened by the first Fill, on the filling thread; a file that cannot be read then ends the
// stream.

#include <SDL.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class EncodedSound;
class MemorySoundFile;
}  // namespace engine

namespace engine::sdl {

struct SdlOutputFormat {
  int rate = 44100;
  SDL_AudioFormat format = AUDIO_S16SYS;
  int channels = 2;

  [[nodiscard]] int FrameBytes() const {
    return static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
  }
};

class SdlSoundStream {
 public:
  // The ring holds this long of the output, enough to ride out a decoder busy for a while with a
  // short sound decoded whole.
  static constexpr int kRingMilliseconds = 500;

  SdlSoundStream(std::shared_ptr<const EncodedSound> sound, bool loop,
                 const SdlOutputFormat& output);
  SdlSoundStream(const SdlSoundStream&) = delete;
  SdlSoundStream& operator=(const SdlSoundStream&) = delete;
  ~SdlSoundStream();

  // Filling thread: decodes until the ring is full or the sound has ended. A file that fails to
  // open or convert is logged once and ends the stream.
  void Fill();

  // Taking thread: copies up to `bytes` of output into `out`; what it returns is what there was.
  [[nodiscard]] std::size_t Take(std::uint8_t* out, std::size_t bytes);
  // Drops up to `bytes` of output unheard; returns how much it dropped.
  std::size_t Skip(std::size_t bytes);
  // The ring was filled once, or the sound ended before: the stream may start.
  [[nodiscard]] bool IsReady() const { return m_ready.load(std::memory_order_acquire); }
  // Nothing more will come and the ring is empty (a non-looping sound played out, or a failure).
  [[nodiscard]] bool HasEnded() const;
  // Bytes of output the ring can hold.
  [[nodiscard]] std::size_t Capacity() const { return m_ring.size(); }

 private:
  bool Open();
  // One chunk of the file into the converter; false when the file has nothing more.
  bool DecodeChunk();
  // The file has run out: the converter's last frames, then the end.
  void Drain();
  void Write(const std::uint8_t* in, std::size_t bytes);

  const std::shared_ptr<const EncodedSound> m_sound;
  const std::string m_name;
  const bool m_loop;
  const SdlOutputFormat m_output;

  // The filling thread's own.
  std::shared_ptr<const std::string> m_bytes;
  std::unique_ptr<MemorySoundFile> m_file;
  SDL_AudioStream* m_converter = nullptr;
  std::vector<short> m_decoded;
  std::vector<std::uint8_t> m_converted;
  bool m_opened = false;
  bool m_drained = false;          // the converter has had all the input there will be
  std::int64_t m_inputFrames = 0;  // frames of the file put into the converter
  std::size_t m_outputBytes = 0;   // bytes taken out of it
  std::size_t m_lastBytes = 0;     // the output's length once drained

  std::vector<std::uint8_t> m_ring;
  std::atomic<std::size_t> m_written{0};  // bytes ever written (the filling side moves it)
  std::atomic<std::size_t> m_read{0};     // bytes ever taken (the taking side moves it)
  std::atomic<bool> m_ready{false};
  std::atomic<bool> m_finished{false};  // nothing more will be written
};

}  // namespace engine::sdl
