#include "engine/audio/audio.h"

#include "engine/audio/null_audio_device.h"

namespace engine {
namespace {

struct Output {
  std::unique_ptr<AudioDevice> device = std::make_unique<NullAudioDevice>();
  std::uint64_t generation = 1;
  float volume = 1.0f;
  bool muted = false;

  void ApplyListener() const { device->SetMasterVolume(muted ? 0.0f : volume); }
};

// NOTE: never destroyed. A device closed by a static destructor would run after the platform
// has shut down; the runtime closes the real device itself with SetDevice(nullptr).
Output& TheOutput() {
  static auto* output = new Output;
  return *output;
}

}  // namespace

void Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
  Output& out = TheOutput();
  out.device = device ? std::move(device) : std::make_unique<NullAudioDevice>();
  ++out.generation;
  out.ApplyListener();
}

AudioDevice& Audio::Device() {
  return *TheOutput().device;
}

std::uint64_t Audio::DeviceGeneration() {
  return TheOutput().generation;
}

void Audio::SetListenerVolume(float volume) {
  Output& out = TheOutput();
  out.volume = ClampVolume(volume);
  out.ApplyListener();
}

float Audio::ListenerVolume() {
  return TheOutput().volume;
}

void Audio::SetMuted(bool muted) {
  Output& out = TheOutput();
  out.muted = muted;
  out.ApplyListener();
}

bool Audio::IsMuted() {
  return TheOutput().muted;
}

}  // namespace engine
