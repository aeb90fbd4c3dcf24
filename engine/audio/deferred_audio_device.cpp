/*
 * Forwards audio calls to a device that a std::async task builds. Device() is the one place that
 * collects the task's result, so the sound and voice calls go through it and the first of them
 * blocks. SetMasterVolume() and Commit() look at m_resolved instead and leave the opening alone.
 * The task touches only its captured opener and signal, so the members need no lock.
 */
#include "engine/audio/deferred_audio_device.h"

#include <utility>

namespace engine {

DeferredAudioDevice::DeferredAudioDevice(Opener open, std::shared_ptr<StartSignal> start)
    : m_start(std::move(start)),
      m_opening(
          std::async(std::launch::async,
                     [open = std::move(open), start = m_start]() -> std::unique_ptr<AudioDevice> {
                       // A false Wait() ends the task with null, and the opener never runs.
                       if (start && !start->Wait()) return nullptr;
                       return open();
                     })) {}

DeferredAudioDevice::~DeferredAudioDevice() {
  // Must precede Device(), whose Go() would otherwise start an opening only to close its device.
  if (m_start) m_start->Cancel();
  // The device is closed here, on the main thread, like every other call to it.
  (void)Device();
  m_device.reset();
}

AudioDevice* DeferredAudioDevice::Device() {
  if (!m_resolved) {
    // Set even if the result is null, so a failed opening is neither awaited nor tried again.
    m_resolved = true;
    if (m_start) m_start->Go();
    if (m_opening.valid()) m_device = m_opening.get();
    // Tests for presence, not value: a kept volume of 0 is still applied.
    if (m_device != nullptr && m_masterVolume) m_device->SetMasterVolume(*m_masterVolume);
  }
  return m_device.get();
}

SoundId DeferredAudioDevice::LoadSound(std::string_view name, std::string_view bytes) {
  AudioDevice* device = Device();
  return device != nullptr ? device->LoadSound(name, bytes) : kNoSound;
}

SoundId DeferredAudioDevice::LoadEncodedSound(const std::shared_ptr<const EncodedSound>& sound) {
  AudioDevice* device = Device();
  return device != nullptr ? device->LoadEncodedSound(sound) : kNoSound;
}

// As a first call, even this gives the go and waits.
void DeferredAudioDevice::UnloadSound(SoundId sound) {
  if (AudioDevice* device = Device()) device->UnloadSound(sound);
}

VoiceId DeferredAudioDevice::Play(SoundId sound, float volume, bool loop) {
  AudioDevice* device = Device();
  return device != nullptr ? device->Play(sound, volume, loop) : kNoVoice;
}

void DeferredAudioDevice::Pause(VoiceId voice) {
  if (AudioDevice* device = Device()) device->Pause(voice);
}

void DeferredAudioDevice::Resume(VoiceId voice) {
  if (AudioDevice* device = Device()) device->Resume(voice);
}

void DeferredAudioDevice::Stop(VoiceId voice) {
  if (AudioDevice* device = Device()) device->Stop(voice);
}

void DeferredAudioDevice::SetVolume(VoiceId voice, float volume) {
  if (AudioDevice* device = Device()) device->SetVolume(voice, volume);
}

void DeferredAudioDevice::SetMasterVolume(float volume) {
  if (!m_resolved) {
    // The last value wins: after 0.5 then 0.2, the device gets only 0.2.
    m_masterVolume = volume;
    return;
  }
  if (m_device != nullptr) m_device->SetMasterVolume(volume);
}

void DeferredAudioDevice::Commit() {
  if (m_resolved && m_device != nullptr) m_device->Commit();
}

}  // namespace engine
