#pragma once
// The program's sound output and its listener. The runtime installs the platform's device at
// start-up (or nothing, which leaves the silent NullAudioDevice) and removes it before the
// platform shuts down; every AudioSource plays through the device installed here.
//
// The listener's volume and mute scale everything that sounds, without touching the sources'
// own volumes or playheads: a muted game keeps time as if it were heard.

#include <cstdint>
#include <memory>

#include "engine/audio/audio_device.h"

namespace engine {

class Audio {
 public:
  // Replaces the output; nullptr installs a fresh NullAudioDevice. Voices and decoded sounds of
  // the old device are gone with it (sources keep their state and are heard again when next
  // played; clips decode again on the new device).
  static void SetDevice(std::unique_ptr<AudioDevice> device);
  [[nodiscard]] static AudioDevice& Device();
  // Changes with every SetDevice, so holders of ids can tell that theirs are stale.
  [[nodiscard]] static std::uint64_t DeviceGeneration();

  // 0..1, clamped; default 1.
  static void SetListenerVolume(float volume);
  [[nodiscard]] static float ListenerVolume();
  static void SetMuted(bool muted);
  [[nodiscard]] static bool IsMuted();
};

}  // namespace engine
