#include "engine/runtime/frame_times.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

void FrameTimes::Add(double milliseconds) {
  m_ms.push_back(milliseconds);
}

FrameTimeSummary FrameTimes::Summarize() const {
  FrameTimeSummary s;
  s.frames = m_ms.size();
  if (m_ms.empty()) return s;
  const auto worst = std::max_element(m_ms.begin(), m_ms.end());
  s.worstMs = *worst;
  s.worstFrame = static_cast<std::uint64_t>(worst - m_ms.begin()) + 1;
  std::vector<double> sorted = m_ms;
  std::sort(sorted.begin(), sorted.end());
  // Nearest rank: the smallest time at least that share of frames stays within.
  const auto rank = [&sorted](double share) {
    const auto n = static_cast<double>(sorted.size());
    // A little under one: a share that lands on a whole rank (0.99 * 200) must not round past it.
    const auto k = static_cast<std::size_t>(std::max(1.0, std::ceil(share * n - 1e-9)));
    return sorted[std::min(k, sorted.size()) - 1];
  };
  s.p50Ms = rank(0.5);
  s.p99Ms = rank(0.99);
  return s;
}

std::string FrameTimes::Report(std::string_view label) const {
  const FrameTimeSummary s = Summarize();
  char line[160];
  std::snprintf(line, sizeof line,
                "%.*s: %zu frames, p50 %.1f ms, p99 %.1f ms, worst %.1f ms (frame %llu)",
                static_cast<int>(label.size()), label.data(), s.frames, s.p50Ms, s.p99Ms, s.worstMs,
                static_cast<unsigned long long>(s.worstFrame));
  return line;
}

}  // namespace engine
