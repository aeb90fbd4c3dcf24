#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/audio/memory_sound_file.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

struct FileFormat {
  std::int64_t frames = 0;
  int sampleRate = 0;
  int channels = 0;
};

std::optional<FileFormat> ReadFormat(const EncodedSound& sound, std::string_view bytes) {
  // Ogg Vorbis, the sounds' usual format, from its headers alone: opening it with the reader
  // below would set up a whole decoder to learn the same.
  if (const auto& ogg = sound.Vorbis()) {
    return FileFormat{ogg->frames, ogg->sampleRate, ogg->channels};
  }
  const std::string& name = sound.Name();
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

AudioClip::AudioClip(std::shared_ptr<const EncodedSound> encoded, std::int64_t frames,
                     int sampleRate, int channels)
    : m_name(encoded->Name()),
      m_encoded(std::move(encoded)),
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
  // threads reading one path at once both read it; the first to finish is kept.
  const auto file = Resources::Find(path, {".ogg", ".wav"});
  if (!file) {
    Log::Error("audio", "no sound '%.*s'", static_cast<int>(path.size()), path.data());
    return nullptr;
  }
  auto bytes = Resources::ReadFile(*file);
  if (!bytes) {
    Log::Error("audio", "cannot read %s", file->c_str());
    return nullptr;
  }
  // The bytes go once the output has done with them (decoded, or played out) and are read again
  // by the output's own thread when next wanted.
  auto clip = Make(std::string(path), std::make_shared<const std::string>(std::move(*bytes)),
                   [file = *file]() -> std::optional<std::string> {
                     auto again = Resources::ReadFile(file);
                     if (!again) Log::Error("audio", "cannot read %s again", file.c_str());
                     return again;
                   });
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
  return Make(std::move(name), std::make_shared<const std::string>(std::move(bytes)), {});
}

std::unique_ptr<AudioClip> AudioClip::Make(std::string name,
                                           std::shared_ptr<const std::string> bytes,
                                           EncodedSound::Reader reread) {
  auto encoded = std::make_shared<const EncodedSound>(std::move(name), bytes, std::move(reread));
  const auto format = ReadFormat(*encoded, *bytes);
  if (!format) return nullptr;
  return std::unique_ptr<AudioClip>(
      new AudioClip(std::move(encoded), format->frames, format->sampleRate, format->channels));
}

SoundId AudioClip::Sound() const {
  const std::uint64_t generation = Audio::DeviceGeneration();
  if (m_generation != generation) {
    m_generation = generation;
    m_sound = Audio::Device().LoadEncodedSound(m_encoded);
  }
  return m_sound;
}

}  // namespace engine
