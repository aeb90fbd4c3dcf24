#pragma once
// What the audio sources need of a sound back end: decoded sounds made from encoded file bytes,
// and voices that play one sound at a volume, once or looping, until stopped. The back end plays
// in real time; the sources keep their own playhead in frame time, so a back end never reports
// when a voice ends. The SDL back end lives in engine/platform/sdl; NullAudioDevice plays nothing.
//
// Every call is made on the main thread. Unknown or stale ids are ignored.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/encoded_sound.h"

namespace engine {

using SoundId = std::uint32_t;
constexpr SoundId kNoSound = 0;
using VoiceId = std::uint64_t;
constexpr VoiceId kNoVoice = 0;

// Volumes are 0..1; anything else (NaN included) is brought into that range.
[[nodiscard]] constexpr float ClampVolume(float volume) {
  return volume > 0.0f ? (volume < 1.0f ? volume : 1.0f) : 0.0f;
}

class AudioDevice {
 public:
  AudioDevice() = default;
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  virtual ~AudioDevice() = default;

  // Decodes an OGG or WAV file held in `bytes` (the device copies what it needs). kNoSound, and
  // one log line naming `name`, when the data cannot be decoded; a device that decodes later
  // (off the calling thread) may tell only data that is no such file at once, and log a file
  // that fails later, when it does, playing nothing for it.
  [[nodiscard]] virtual SoundId LoadSound(std::string_view name, std::string_view bytes) = 0;
  // The same from an encoded file (not null) whose bytes may have been let go: a device that
  // decodes later (the SDL output) holds the file rather than a copy and reads it again, when it
  // needs the bytes, on a thread of its own. This default needs the bytes at once and reads them
  // on the calling thread if they were let go, so a device the program plays through overrides
  // it.
  [[nodiscard]] virtual SoundId LoadEncodedSound(const std::shared_ptr<const EncodedSound>& sound) {
    const auto bytes = sound->Bytes();
    return bytes != nullptr ? LoadSound(sound->Name(), *bytes) : kNoSound;
  }
  // Stops every voice of the sound and frees it.
  virtual void UnloadSound(SoundId sound) = 0;

  // Starts the sound from its beginning. kNoVoice when the sound is unknown or every voice is
  // busy (the sound is then silent, which is not an error worth a log line per tap).
  [[nodiscard]] virtual VoiceId Play(SoundId sound, float volume, bool loop) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  virtual void Stop(VoiceId voice) = 0;
  // Volumes are 0..1 (clamped); the master volume scales every voice.
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void SetMasterVolume(float volume) = 0;
  // Hands the output what changed since the last Commit in one go, so that voices started in one
  // frame start at the same sample; the sources commit at the start and end of every frame. A
  // device may apply changes before (the SDL output does, for sounds decoded whole); one that
  // waits for Commit says so.
  virtual void Commit() {}
};

}  // namespace engine
