/*
 * Keeps an audio device's bookkeeping without producing sound. Both loaders go through Add, which
 * issues an id; Play turns a loaded id into a voice entry, and later calls change or erase that
 * entry. Calls with an unknown voice id do nothing. There is no locking, so calls must not overlap
 * across threads.
 */
#include "engine/audio/null_audio_device.h"

#include "engine/core/log.h"

namespace engine {

SoundId NullAudioDevice::LoadSound(std::string_view name, std::string_view bytes) {
  return Add(name, bytes.size());
}

SoundId NullAudioDevice::LoadEncodedSound(const std::shared_ptr<const EncodedSound>& sound) {
  return Add(sound->Name(), sound->Size());
}

SoundId NullAudioDevice::Add(std::string_view name, std::size_t bytes) {
  if (bytes == 0) {
    Log::Error("audio", "no data for sound '%.*s'", static_cast<int>(name.size()), name.data());
    return kNoSound;
  }
  // Ids count up and are not reused, so one kept after unloading does not reach a newer sound.
  const SoundId id = m_nextSound++;
  m_sounds.emplace(id, std::string(name));
  return id;
}

void NullAudioDevice::UnloadSound(SoundId sound) {
  if (m_sounds.erase(sound) == 0) return;
  // Voices name their sound by id, so they are removed with it and none outlives its sound.
  std::erase_if(m_voices, [sound](const auto& entry) { return entry.second.sound == sound; });
}

VoiceId NullAudioDevice::Play(SoundId sound, float volume, bool loop) {
  if (!m_sounds.contains(sound)) return kNoVoice;
  ++m_playCount;
  const VoiceId id = m_nextVoice++;
  m_voices.emplace(id, Voice{sound, ClampVolume(volume), loop, false});
  return id;
}

void NullAudioDevice::Pause(VoiceId voice) {
  if (auto it = m_voices.find(voice); it != m_voices.end()) it->second.paused = true;
}

void NullAudioDevice::Resume(VoiceId voice) {
  if (auto it = m_voices.find(voice); it != m_voices.end()) it->second.paused = false;
}

void NullAudioDevice::Stop(VoiceId voice) {
  m_voices.erase(voice);
}

void NullAudioDevice::SetVolume(VoiceId voice, float volume) {
  if (auto it = m_voices.find(voice); it != m_voices.end()) {
    it->second.volume = ClampVolume(volume);
  }
}

void NullAudioDevice::SetMasterVolume(float volume) {
  m_master = ClampVolume(volume);
}

const NullAudioDevice::Voice* NullAudioDevice::FindVoice(VoiceId voice) const {
  const auto it = m_voices.find(voice);
  // Points into the map: good while other voices come and go, until this one is erased.
  return it == m_voices.end() ? nullptr : &it->second;
}

}  // namespace engine
