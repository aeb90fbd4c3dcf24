// The output's limiter: a mix made at half volume comes back at its loudness exactly while it is
// quiet, and bends, without a corner or a step backwards, below full scale when voices add up.
#include "engine/audio/soft_limiter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace engine {
namespace {

TEST(SoftLimiterTest, BelowTheKneeSamplesAreMultipliedExactly) {
  const SoftLimiter limiter(2.0f, 0.75f);
  for (const int in : {0, 1, -1, 1000, -1000, 12000, -12000, 12288, -12288}) {
    EXPECT_EQ(limiter.Sample(static_cast<std::int16_t>(in)), 2 * in) << in;
  }
}

TEST(SoftLimiterTest, AboveTheKneeTheCurveRisesSmoothlyAndStaysBelowFullScale) {
  const SoftLimiter limiter(2.0f, 0.75f);
  int previous = limiter.Sample(12288);
  int previousStep = 2;
  for (int in = 12289; in <= 32767; ++in) {
    const int out = limiter.Sample(static_cast<std::int16_t>(in));
    ASSERT_GE(out, previous) << in;      // never a step backwards
    ASSERT_LE(out - previous, 3) << in;  // no jump: the slope starts at the gain and falls
    ASSERT_LE(out, 32767) << in;
    previousStep = out - previous;
    previous = out;
  }
  EXPECT_LE(previousStep, 1);
  EXPECT_GT(previous, 32000);  // a full-scale input still comes out loud
  // Symmetric for negative samples, and the most negative one is safe.
  EXPECT_EQ(limiter.Sample(-20000), -limiter.Sample(20000));
  EXPECT_GE(limiter.Sample(-32768), -32768);
}

TEST(SoftLimiterTest, AppliesInPlaceAndAGainOfOneBelowTheKneeChangesNothing) {
  std::vector<std::int16_t> samples{100, -200, 30000, -30000};
  SoftLimiter(2.0f).Apply(samples.data(), samples.size());
  EXPECT_EQ(samples[0], 200);
  EXPECT_EQ(samples[1], -400);
  EXPECT_LT(samples[2], 32767);
  EXPECT_GT(samples[2], 30000);
  const SoftLimiter unity(1.0f);
  EXPECT_EQ(unity.Sample(20000), 20000);
}

}  // namespace
}  // namespace engine
