/*
 * Checks the summary of recorded frame times: percentiles, the worst frame and its number, and the
 * one-line report, down to one frame and none.
 */
#include "engine/runtime/frame_times.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FrameTimesTest, NearestRankPercentilesAndTheWorstFrame) {
  FrameTimes times;
  // 200 frames of 1..200 ms, the worst at frame 150.
  for (int i = 1; i <= 200; ++i) times.Add(i == 150 ? 200.0 : i == 200 ? 150.0 : i);
  const FrameTimeSummary s = times.Summarize();
  EXPECT_EQ(s.frames, 200u);
  EXPECT_DOUBLE_EQ(s.p50Ms, 100.0);
  EXPECT_DOUBLE_EQ(s.p99Ms, 198.0);
  EXPECT_DOUBLE_EQ(s.worstMs, 200.0);
  EXPECT_EQ(s.worstFrame, 150u);
  EXPECT_EQ(times.Report(),
            "frame cpu: 200 frames, p50 100.0 ms, p99 198.0 ms, worst 200.0 ms (frame 150)");
}

TEST(FrameTimesTest, OneFrameAndNone) {
  FrameTimes one;
  one.Add(3.0);
  EXPECT_DOUBLE_EQ(one.Summarize().p99Ms, 3.0);
  EXPECT_EQ(one.Summarize().worstFrame, 1u);
  EXPECT_EQ(FrameTimes().Summarize().frames, 0u);
  EXPECT_DOUBLE_EQ(FrameTimes().Summarize().worstMs, 0.0);
}

}  // namespace
}  // namespace engine
