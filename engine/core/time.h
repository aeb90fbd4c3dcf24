#pragma once
// Frame time of the current world. Frame time is not clamped: a frame that took 3.5 s counts as
// 3.5 s. In fixed-step mode (tests, --dt) every frame lasts exactly the fixed step.

#include <cstdint>

namespace engine {

class Time {
 public:
  [[nodiscard]] static float DeltaTime();
  // Seconds of frame time since the world started.
  [[nodiscard]] static double Elapsed();
  [[nodiscard]] static std::uint64_t FrameCount();
  // The frame rate the main loop aims at; 0 or less runs unthrottled.
  [[nodiscard]] static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
};

}  // namespace engine
