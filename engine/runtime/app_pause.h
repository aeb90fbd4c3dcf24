#pragma once
// Whether the program is in the background: its window minimised or hidden. The runtime sets it
// from the platform before each frame and, while it holds, steps and draws no frame (the game,
// its routines and timers stand still) and lets the screen saver run. Listeners (the SDK's timer,
// which counts play time) hear each change once, on the main thread, paused first and resumed
// after. Losing the focus alone is no pause: a desktop game plays on behind another window.

#include <functional>

namespace engine {

class AppPause {
 public:
  using Listener = std::function<void(bool paused)>;

  // A handle to pass to Unlisten; listeners are told in the order they were added.
  static int Listen(Listener listener);
  static void Unlisten(int handle);

  // Tells the listeners when the state changes; the same state again tells nobody.
  static void Set(bool paused);
  [[nodiscard]] static bool IsPaused();
};

}  // namespace engine
