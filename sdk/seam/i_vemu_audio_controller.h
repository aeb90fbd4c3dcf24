#pragma once
// What the SDK expects of the game's sound controller around its own screens: pause the background
// music, re-read the SDK's music and sound switches, and resume the music if it is allowed.
// Implemented by the game; only the game calls it.

namespace Vemu {

class IVemuAudioController {
 public:
  IVemuAudioController() = default;
  IVemuAudioController(const IVemuAudioController&) = delete;
  IVemuAudioController& operator=(const IVemuAudioController&) = delete;
  virtual ~IVemuAudioController() = default;

  virtual void SetPauseOn() = 0;
  virtual void UpdateChange() = 0;
  virtual void SetPauseOff() = 0;
};

}  // namespace Vemu
