/*
 * Moves a sound through three stages: decoded shorts go into an SDL_AudioStream, converted bytes
 * come out of it, and those are copied into a ring. Fill works from the far end, decoding another
 * chunk only when the converter has less than a frame to give. The filling and taking threads
 * share two running byte totals, m_written and m_read, whose difference is what the ring holds.
 * When the file gives nothing more, Drain fixes the output's length and Fill runs up to it.
 */
#include "engine/platform/sdl/sdl_sound_stream.h"

#include <algorithm>
#include <cstring>

#include "engine/audio/encoded_sound.h"
#include "engine/audio/memory_sound_file.h"
#include "engine/core/log.h"

namespace engine::sdl {
namespace {

// Frames of the file decoded at a time: a few tens of milliseconds.
constexpr sf_count_t kChunkFrames = 2048;
constexpr std::size_t kConvertedBytes = 16384;

}  // namespace

SdlSoundStream::SdlSoundStream(std::shared_ptr<const EncodedSound> sound, bool loop,
                               const SdlOutputFormat& output)
    : m_sound(std::move(sound)), m_name(m_sound->Name()), m_loop(loop), m_output(output) {
  const auto frameBytes = static_cast<std::size_t>(output.FrameBytes());
  // At 44100 Hz this is 22050 frames, or 88200 bytes of 16-bit stereo. The minimum of one frame
  // keeps the ring from being empty, since positions are taken modulo its size.
  const auto frames = static_cast<std::size_t>(output.rate) * kRingMilliseconds / 1000;
  m_ring.resize(std::max<std::size_t>(frames, 1) * frameBytes);
}

SdlSoundStream::~SdlSoundStream() {
  if (m_converter != nullptr) SDL_FreeAudioStream(m_converter);
}

bool SdlSoundStream::Open() {
  m_bytes = m_sound->Bytes();  // logged when the file cannot be read
  if (m_bytes == nullptr) return false;
  m_file = std::make_unique<MemorySoundFile>(m_name, *m_bytes);
  if (!m_file->IsOpen()) return false;
  const SF_INFO& info = m_file->Info();
  // Drain divides by the sample rate and m_decoded is sized by the channels, so neither may be
  // zero.
  if (info.channels <= 0 || info.samplerate <= 0) {
    Log::Error("audio", "'%s' holds no samples", m_name.c_str());
    return false;
  }
  m_converter =
      SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info.channels), info.samplerate,
                         m_output.format, static_cast<Uint8>(m_output.channels), m_output.rate);
  if (m_converter == nullptr) {
    Log::Error("audio", "cannot convert '%s' for the output: %s", m_name.c_str(), SDL_GetError());
    return false;
  }
  m_decoded.resize(static_cast<std::size_t>(kChunkFrames) *
                   static_cast<std::size_t>(info.channels));
  m_converted.resize(kConvertedBytes);
  return true;
}

bool SdlSoundStream::DecodeChunk() {
  const int channels = m_file->Info().channels;
  sf_count_t frames = m_file->ReadFrames(m_decoded.data(), kChunkFrames);
  // One restart per call: a file that gives nothing from its start either ends the stream instead
  // of being reopened for ever.
  if (frames <= 0 && m_loop) {
    // The seam: the file from its start again, into the same converter.
    m_file = std::make_unique<MemorySoundFile>(m_name, *m_bytes);
    frames = m_file->ReadFrames(m_decoded.data(), kChunkFrames);
  }
  if (frames <= 0) return false;
  m_inputFrames += frames;
  const auto bytes = static_cast<int>(frames * channels * static_cast<sf_count_t>(sizeof(short)));
  return SDL_AudioStreamPut(m_converter, m_decoded.data(), bytes) == 0;
}

void SdlSoundStream::Fill() {
  if (m_finished.load(std::memory_order_relaxed)) return;
  if (!m_opened) {
    m_opened = true;
    if (!Open()) {
      // m_finished is stored first, so a thread that sees the stream ready also sees that it has
      // ended.
      m_finished.store(true, std::memory_order_release);
      m_ready.store(true, std::memory_order_release);
      return;
    }
  }
  const auto frameBytes = static_cast<std::size_t>(m_output.FrameBytes());
  while (true) {
    const std::size_t held =
        m_written.load(std::memory_order_relaxed) - m_read.load(std::memory_order_acquire);
    const std::size_t room = m_ring.size() - held;
    if (room < frameBytes) break;
    const int available = SDL_AudioStreamAvailable(m_converter);
    // Once drained, the limit is what remains of the computed length, which keeps the padding
    // silence out of the ring.
    const std::size_t left = m_drained ? m_lastBytes - m_outputBytes : m_converted.size();
    if (available >= static_cast<int>(frameBytes) && left >= frameBytes) {
      std::size_t n =
          std::min({static_cast<std::size_t>(available), room, m_converted.size(), left});
      // Whole frames only: with 10 bytes available and 4 to a frame, 8 are moved.
      n -= n % frameBytes;
      const int got = SDL_AudioStreamGet(m_converter, m_converted.data(), static_cast<int>(n));
      if (got <= 0) break;
      Write(m_converted.data(), static_cast<std::size_t>(got));
      m_outputBytes += static_cast<std::size_t>(got);
      continue;
    }
    if (m_drained) {
      m_finished.store(true, std::memory_order_release);
      break;
    }
    // Drain sets m_drained, so it runs once, and the next shortage takes the branch above and ends
    // the stream.
    if (!DecodeChunk()) Drain();
  }
  m_ready.store(true, std::memory_order_release);
}

void SdlSoundStream::Drain() {
  // NOTE: SDL's resampler keeps its last frames back even when flushed (SDL 2.26): silence after
  // the end pushes them out, and the output is cut at the length the file converts to.
  std::fill(m_decoded.begin(), m_decoded.end(), short{0});
  (void)SDL_AudioStreamPut(m_converter, m_decoded.data(),
                           static_cast<int>(m_decoded.size() * sizeof(short)));
  SDL_AudioStreamFlush(m_converter);
  // Rounded to the nearest frame: 1000 frames at 48000 Hz make 918.75 at 44100 Hz, so 919. The
  // silence just put in is not part of m_inputFrames.
  const std::int64_t frames =
      (m_inputFrames * m_output.rate + m_file->Info().samplerate / 2) / m_file->Info().samplerate;
  m_lastBytes = static_cast<std::size_t>(frames) * static_cast<std::size_t>(m_output.FrameBytes());
  m_drained = true;
}

void SdlSoundStream::Write(const std::uint8_t* in, std::size_t bytes) {
  const std::size_t written = m_written.load(std::memory_order_relaxed);
  const std::size_t at = written % m_ring.size();
  // The caller keeps `bytes` within the free room. In a ring of 88200, 400 bytes at position 88000
  // go 200 to the end and 200 to the front.
  const std::size_t first = std::min(bytes, m_ring.size() - at);
  std::memcpy(m_ring.data() + at, in, first);
  std::memcpy(m_ring.data(), in + first, bytes - first);
  m_written.store(written + bytes, std::memory_order_release);
}

std::size_t SdlSoundStream::Take(std::uint8_t* out, std::size_t bytes) {
  const std::size_t read = m_read.load(std::memory_order_relaxed);
  const std::size_t n = std::min(bytes, m_written.load(std::memory_order_acquire) - read);
  const std::size_t at = read % m_ring.size();
  const std::size_t first = std::min(n, m_ring.size() - at);
  std::memcpy(out, m_ring.data() + at, first);
  std::memcpy(out + first, m_ring.data(), n - first);
  // Released after the copy, so that Fill cannot write over these bytes while they are still being
  // read.
  m_read.store(read + n, std::memory_order_release);
  return n;
}

std::size_t SdlSoundStream::Skip(std::size_t bytes) {
  const std::size_t read = m_read.load(std::memory_order_relaxed);
  const std::size_t n = std::min(bytes, m_written.load(std::memory_order_acquire) - read);
  m_read.store(read + n, std::memory_order_release);
  return n;
}

bool SdlSoundStream::HasEnded() const {
  // m_finished is tested first: once it is seen set, m_written is final and equality means the
  // ring is played out.
  return m_finished.load(std::memory_order_acquire) &&
         m_written.load(std::memory_order_acquire) == m_read.load(std::memory_order_relaxed);
}

}  // namespace engine::sdl
