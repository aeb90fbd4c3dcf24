#pragma once
// An audio device that is still being opened: the sound output is probed on a thread of its own
// (a sound server or card can take a tenth of a second to answer), so that the window and the
// first frame do not wait for it. Given a start signal, the probe begins only on its go (the
// platform gives it once the first frame is shown) or when a call needs the device, whichever
// comes first; a device dropped before either probes nothing. The first call that needs the device
// waits for the opening to end, once; until then nothing else waits: the master volume set
// meanwhile is kept and given to the device when it is first needed. When no device could be
// opened, every call does what NullAudioDevice does: sounds load as kNoSound and play as kNoVoice.
//
// Calls are made on the main thread, as for any AudioDevice; only the opening runs elsewhere, and
// the opener must not touch what the main thread uses meanwhile.

#include <functional>
#include <future>
#include <memory>
#include <optional>

#include "engine/audio/audio_device.h"
#include "engine/core/start_signal.h"

namespace engine {

class DeferredAudioDevice final : public AudioDevice {
 public:
  using Opener = std::function<std::unique_ptr<AudioDevice>()>;

  // Starts `open` on its own thread: at once without a signal, else on the signal's go.
  explicit DeferredAudioDevice(Opener open, std::shared_ptr<StartSignal> start = nullptr);
  // Cancels an opening not yet begun, or waits for the one under way and closes its device.
  ~DeferredAudioDevice() override;

  // The opened device, waiting for it if need be; null when none could be opened.
  [[nodiscard]] AudioDevice* Device();

  [[nodiscard]] SoundId LoadSound(std::string_view name, std::string_view bytes) override;
  [[nodiscard]] SoundId LoadEncodedSound(const std::shared_ptr<const EncodedSound>& sound) override;
  void UnloadSound(SoundId sound) override;
  [[nodiscard]] VoiceId Play(SoundId sound, float volume, bool loop) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  // Does not wait for the opening: the volume is kept for the device until it is needed.
  void SetMasterVolume(float volume) override;
  // Does not wait for the opening: nothing was asked of a device not yet needed.
  void Commit() override;

 private:
  std::shared_ptr<StartSignal> m_start;
  std::future<std::unique_ptr<AudioDevice>> m_opening;
  std::unique_ptr<AudioDevice> m_device;
  bool m_resolved = false;
  std::optional<float> m_masterVolume;  // set before the device was needed
};

}  // namespace engine
