#include "engine/audio/audio_clip.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/audio/ogg_vorbis_header.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

struct FileFormat {
  std::int64_t frames = 0;
  int sampleRate = 0;
  int channels = 0;
};

// libsndfile reads from memory through these callbacks: only the header and, for OGG, the last
// page's position are read, nothing is decoded (though an OGG's codebooks are set up).
struct MemoryFile {
  std::string_view bytes;
  sf_count_t position = 0;
};

sf_count_t MemLength(void* user) {
  return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size());
}

sf_count_t MemSeek(sf_count_t offset, int whence, void* user) {
  auto* file = static_cast<MemoryFile*>(user);
  const auto size = static_cast<sf_count_t>(file->bytes.size());
  sf_count_t target = offset;
  if (whence == SEEK_CUR) target += file->position;
  if (whence == SEEK_END) target += size;
  file->position = std::clamp<sf_count_t>(target, 0, size);
  return file->position;
}

sf_count_t MemRead(void* out, sf_count_t count, void* user) {
  auto* file = static_cast<MemoryFile*>(user);
  const auto size = static_cast<sf_count_t>(file->bytes.size());
  const sf_count_t n = std::clamp<sf_count_t>(size - file->position, 0, count);
  std::memcpy(out, file->bytes.data() + file->position, static_cast<std::size_t>(n));
  file->position += n;
  return n;
}

sf_count_t MemWrite(const void*, sf_count_t, void*) {
  return 0;
}

sf_count_t MemTell(void* user) {
  return static_cast<MemoryFile*>(user)->position;
}

std::optional<FileFormat> ReadFormat(std::string_view name, std::string_view bytes) {
  // Ogg Vorbis, the sounds' usual format, from its headers alone: opening it with the reader
  // below would set up a whole decoder to learn the same.
  if (const auto ogg = OggVorbisHeader::Peek(bytes)) {
    return FileFormat{ogg->frames, ogg->sampleRate, ogg->channels};
  }
  SF_VIRTUAL_IO io{MemLength, MemSeek, MemRead, MemWrite, MemTell};
  MemoryFile file{bytes, 0};
  SF_INFO info{};
  SNDFILE* sf = sf_open_virtual(&io, SFM_READ, &info, &file);
  if (sf == nullptr) {
    Log::Error("audio", "'%.*s' is not a readable OGG or WAV file: %s",
               static_cast<int>(name.size()), name.data(), sf_strerror(nullptr));
    return std::nullopt;
  }
  sf_close(sf);
  const int major = info.format & SF_FORMAT_TYPEMASK;
  if (major != SF_FORMAT_OGG && major != SF_FORMAT_WAV && major != SF_FORMAT_WAVEX) {
    Log::Error("audio", "'%.*s' is neither OGG nor WAV", static_cast<int>(name.size()),
               name.data());
    return std::nullopt;
  }
  if (info.frames <= 0 || info.samplerate <= 0 || info.channels <= 0) {
    Log::Error("audio", "'%.*s' holds no samples", static_cast<int>(name.size()), name.data());
    return std::nullopt;
  }
  return FileFormat{info.frames, info.samplerate, info.channels};
}

// NOTE: never destroyed, so the pointers handed out stay valid through static destruction.
std::map<std::string, std::unique_ptr<AudioClip>, std::less<>>& Cache() {
  static auto* cache = new std::map<std::string, std::unique_ptr<AudioClip>, std::less<>>;
  return *cache;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::string bytes, std::int64_t frames, int sampleRate,
                     int channels)
    : m_name(std::move(name)),
      m_bytes(std::move(bytes)),
      m_frames(frames),
      m_sampleRate(sampleRate),
      m_channels(channels),
      m_length(static_cast<float>(static_cast<double>(frames) / sampleRate)) {}

AudioClip::~AudioClip() {
  if (m_sound != kNoSound && m_generation == Audio::DeviceGeneration()) {
    Audio::Device().UnloadSound(m_sound);
  }
}

const AudioClip* AudioClip::Load(std::string_view path) {
  auto& cache = Cache();
  if (const auto it = cache.find(path); it != cache.end()) return it->second.get();
  // ReadText logs the one line for a missing or unreadable file.
  auto bytes = Resources::ReadText(path, {".ogg", ".wav"});
  if (!bytes) return nullptr;
  auto clip = FromBytes(std::string(path), std::move(*bytes));
  if (!clip) return nullptr;
  // Decode for the output now, at load time, rather than on the first tap.
  (void)clip->Sound();
  return cache.emplace(std::string(path), std::move(clip)).first->second.get();
}

std::unique_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::string bytes) {
  const auto format = ReadFormat(name, bytes);
  if (!format) return nullptr;
  return std::unique_ptr<AudioClip>(new AudioClip(std::move(name), std::move(bytes), format->frames,
                                                  format->sampleRate, format->channels));
}

SoundId AudioClip::Sound() const {
  const std::uint64_t generation = Audio::DeviceGeneration();
  if (m_generation != generation) {
    m_generation = generation;
    m_sound = Audio::Device().LoadSound(m_name, m_bytes);
  }
  return m_sound;
}

}  // namespace engine
