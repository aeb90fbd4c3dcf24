#pragma once
// The sound output on SDL_mixer: sounds decoded whole into mixer chunks (OGG and WAV), voices on
// a fixed set of mixer channels. Open it once the platform is up and hand it to Audio::SetDevice;
// hand Audio a nullptr again before SDL shuts down.

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"

struct Mix_Chunk;

namespace engine::sdl {

class SdlAudioDevice final : public AudioDevice {
 public:
  static constexpr int kDefaultVoices = 64;

  // The opened device, or nullptr (logged) when there is no sound output; callers then leave the
  // silent device in place.
  [[nodiscard]] static std::unique_ptr<SdlAudioDevice> Open(int voices = kDefaultVoices);
  ~SdlAudioDevice() override;

  [[nodiscard]] SoundId LoadSound(std::string_view name, std::string_view bytes) override;
  void UnloadSound(SoundId sound) override;
  [[nodiscard]] VoiceId Play(SoundId sound, float volume, bool loop) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetMasterVolume(float volume) override;

  // The mixer channel a voice plays on while it is still that channel's latest voice, else -1.
  [[nodiscard]] int ChannelOf(VoiceId voice) const;

 private:
  SdlAudioDevice(int voices, bool ownsSubsystem);

  std::map<SoundId, Mix_Chunk*> m_chunks;
  // The voice last started on each channel; a voice id carries its channel in the low bits, so
  // a stale id (its channel since reused) is told apart from the current one.
  std::vector<VoiceId> m_channelVoice;
  SoundId m_nextSound = 1;
  VoiceId m_nextSerial = 1;
  bool m_ownsSubsystem;
};

}  // namespace engine::sdl
