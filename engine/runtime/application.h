#pragma once
// The program as a whole, for the game and the SDK: leaving it. The running Runtime carries it
// out after the current frame; without one (tests) the request is only remembered.

namespace engine {

class Application {
 public:
  static void Quit();
  [[nodiscard]] static bool IsQuitRequested();
};

}  // namespace engine
