#pragma once
// The times of each frame the runtime steps (events, update, render and present, without the
// sleep that paces frames; the main thread's CPU time, or the time it took), kept so that a run
// can say how steady it was: the median, the 99th percentile and the worst frame with its
// number. --frame-times prints them when the program ends.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FrameTimeSummary {
  std::size_t frames = 0;
  double p50Ms = 0.0;
  double p99Ms = 0.0;
  double worstMs = 0.0;
  std::uint64_t worstFrame = 0;  // 1 for the first frame
};

class FrameTimes {
 public:
  void Add(double milliseconds);
  // Zeros with no frames.
  [[nodiscard]] FrameTimeSummary Summarize() const;
  // "frame cpu: 240 frames, p50 4.1 ms, p99 4.7 ms, worst 25.0 ms (frame 37)", the line starting
  // with `label`.
  [[nodiscard]] std::string Report(std::string_view label = "frame cpu") const;

 private:
  std::vector<double> m_ms;
};

}  // namespace engine
