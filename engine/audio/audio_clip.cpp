#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/audio/memory_sound_file.h"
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

std::optional<FileFormat> ReadFormat(std::string_view name, std::string_view bytes) {
  // Ogg Vorbis, the sounds' usual format, from its headers alone: opening it with the reader
  // below would set up a whole decoder to learn the same.
  if (const auto ogg = OggVorbisHeader::Peek(bytes)) {
    return FileFormat{ogg->frames, ogg->sampleRate, ogg->channels};
  }
  const MemorySoundFile file(name, bytes);
  if (!file.IsOpen()) return std::nullopt;
  const SF_INFO& info = file.Info();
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

struct ClipCache {
  std::mutex mutex;
  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
};

// NOTE: never destroyed, so the pointers handed out stay valid through static destruction.
ClipCache& Cache() {
  static auto* cache = new ClipCache;
  return *cache;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::shared_ptr<const std::string> bytes,
                     std::int64_t frames, int sampleRate, int channels)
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

const AudioClip* AudioClip::Cached(std::string_view path) {
  ClipCache& cache = Cache();
  {
    const std::lock_guard lock(cache.mutex);
    if (const auto it = cache.clips.find(path); it != cache.clips.end()) return it->second.get();
  }
  // Read without the lock, so a read-ahead of other files never holds up the main thread. Two
  // threads reading one path at once both read it; the first to finish is kept. ReadText logs
  // the one line for a missing or unreadable file.
  auto bytes = Resources::ReadText(path, {".ogg", ".wav"});
  if (!bytes) return nullptr;
  auto clip = FromBytes(std::string(path), std::move(*bytes));
  if (!clip) return nullptr;
  const std::lock_guard lock(cache.mutex);
  return cache.clips.try_emplace(std::string(path), std::move(clip)).first->second.get();
}

const AudioClip* AudioClip::Load(std::string_view path) {
  const AudioClip* clip = Cached(path);
  // Handed to the output now, at load time, rather than on the first tap (once per output).
  if (clip != nullptr) (void)clip->Sound();
  return clip;
}

bool AudioClip::ReadAhead(std::string_view path) {
  return Cached(path) != nullptr;
}

std::unique_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::string bytes) {
  const auto format = ReadFormat(name, bytes);
  if (!format) return nullptr;
  return std::unique_ptr<AudioClip>(
      new AudioClip(std::move(name), std::make_shared<const std::string>(std::move(bytes)),
                    format->frames, format->sampleRate, format->channels));
}

SoundId AudioClip::Sound() const {
  const std::uint64_t generation = Audio::DeviceGeneration();
  if (m_generation != generation) {
    m_generation = generation;
    m_sound = Audio::Device().LoadSharedSound(m_name, m_bytes);
  }
  return m_sound;
}

}  // namespace engine
