#pragma once
// The silent back end: used when no sound device opens (headless runs, CI) and in tests, where it
// records what was asked of it. Sounds are accepted when their bytes are not empty; voices stay
// "on" until stopped, since nothing plays in real time.

#include <cstddef>
#include <map>
#include <string>

#include "engine/audio/audio_device.h"

namespace engine {

class NullAudioDevice final : public AudioDevice {
 public:
  struct Voice {
    SoundId sound = kNoSound;
    float volume = 1.0f;
    bool loop = false;
    bool paused = false;
  };

  [[nodiscard]] SoundId LoadSound(std::string_view name, std::string_view bytes) override;
  // Reads nothing: the file's size is all it looks at.
  [[nodiscard]] SoundId LoadEncodedSound(const std::shared_ptr<const EncodedSound>& sound) override;
  void UnloadSound(SoundId sound) override;
  [[nodiscard]] VoiceId Play(SoundId sound, float volume, bool loop) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetMasterVolume(float volume) override;

  // What tests look at.
  [[nodiscard]] const std::map<VoiceId, Voice>& Voices() const { return m_voices; }
  [[nodiscard]] const Voice* FindVoice(VoiceId voice) const;
  [[nodiscard]] std::size_t PlayCount() const { return m_playCount; }
  [[nodiscard]] std::size_t SoundCount() const { return m_sounds.size(); }
  [[nodiscard]] float MasterVolume() const { return m_master; }

 private:
  [[nodiscard]] SoundId Add(std::string_view name, std::size_t bytes);

  std::map<SoundId, std::string> m_sounds;  // id -> name
  std::map<VoiceId, Voice> m_voices;
  SoundId m_nextSound = 1;
  VoiceId m_nextVoice = 1;
  std::size_t m_playCount = 0;
  float m_master = 1.0f;
};

}  // namespace engine
