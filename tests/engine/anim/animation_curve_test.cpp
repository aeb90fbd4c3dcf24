// AnimationCurve: Hermite values at keys and inside segments (hand-computed), constant ends,
// key editing with its ordering rules, and the tangent helpers, smoothing as a table of weights.
#include "engine/anim/animation_curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

constexpr float kEps = 1e-5f;

TEST(AnimationCurveTest, EmptyAndSingleKeyCurvesAreConstant) {
  const AnimationCurve empty;
  EXPECT_EQ(empty.Evaluate(-3.0f), 0.0f);
  EXPECT_EQ(empty.Evaluate(0.5f), 0.0f);

  AnimationCurve one;
  one.AddKey(Keyframe{2.0f, 7.0f, 5.0f, 5.0f});
  for (const float t : {-10.0f, 2.0f, 2.5f, 100.0f}) EXPECT_EQ(one.Evaluate(t), 7.0f) << t;
}

TEST(AnimationCurveTest, HermiteMatchesHandComputedValues) {
  // Segment (0, 0) -> (2, 4), span 2, so the tangents 1 and 3 scale to 2 and 6:
  //   v(s) = h10(s)*2 + h01(s)*4 + h11(s)*6
  const AnimationCurve curve({{0.0f, 0.0f, 0.0f, 1.0f}, {2.0f, 4.0f, 3.0f, 0.0f}});
  struct Case {
    float t, expected;
  };
  const Case cases[] = {
      {0.0f, 0.0f},    // at key 0
      {0.5f, 0.625f},  // s = 1/4: 0.140625*2 + 0.15625*4 - 0.046875*6
      {1.0f, 1.5f},    // s = 1/2: 0.125*2 + 0.5*4 - 0.125*6
      {2.0f, 4.0f},    // at key 1
  };
  for (const Case& c : cases) EXPECT_NEAR(curve.Evaluate(c.t), c.expected, kEps) << c.t;

  // Flat tangents: the smoothstep between the values.
  const AnimationCurve flat({{0.0f, 0.0f}, {2.0f, 4.0f}});
  EXPECT_NEAR(flat.Evaluate(0.5f), 4.0f * 0.15625f, kEps);
  EXPECT_NEAR(flat.Evaluate(1.0f), 2.0f, kEps);
}

TEST(AnimationCurveTest, HoldsEndValuesOutsideTheKeysAndPicksTheRightSegment) {
  const AnimationCurve curve({{0.0f, 0.0f}, {1.0f, 2.0f}, {2.0f, 0.0f}});
  EXPECT_EQ(curve.Evaluate(-1.0f), 0.0f);
  EXPECT_EQ(curve.Evaluate(1.0f), 2.0f);
  EXPECT_NEAR(curve.Evaluate(0.5f), 1.0f, kEps);
  EXPECT_NEAR(curve.Evaluate(1.5f), 1.0f, kEps);
  EXPECT_EQ(curve.Evaluate(2.0f), 0.0f);
  EXPECT_EQ(curve.Evaluate(5.0f), 0.0f);
  // A step past 1, as a fade that overshoots, reads the end value.
  EXPECT_EQ(curve.Evaluate(2.0001f), 0.0f);
  EXPECT_EQ(curve.Evaluate(std::nanf("")), 0.0f);
}

TEST(AnimationCurveTest, InfiniteTangentMakesAStep) {
  const AnimationCurve curve({{0.0f, 1.0f, 0.0f, kStepTangent}, {1.0f, 5.0f}});
  EXPECT_EQ(curve.Evaluate(0.99f), 1.0f);
  EXPECT_EQ(curve.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurveTest, AddKeyInsertsInOrderAndRefusesATakenTime) {
  AnimationCurve curve;
  EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 0);
  EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
  EXPECT_EQ(curve.AddKey(0.5f, 5.0f), 1);
  EXPECT_EQ(curve.AddKey(0.5f, 99.0f), -1);
  EXPECT_EQ(curve.AddKey(std::nanf(""), 1.0f), -1);
  ASSERT_EQ(curve.Length(), 3);
  EXPECT_EQ(curve.Key(1).value, 5.0f);
  EXPECT_EQ(curve.Key(2).time, 1.0f);
}

TEST(AnimationCurveTest, MoveKeyReplacesAndKeepsTimeOrder) {
  // The two-key pattern: key 0 and key 1 rewritten to the current and the target value.
  AnimationCurve two({{0.0f, 0.0f}, {1.0f, 1.0f}});
  EXPECT_EQ(two.MoveKey(0, {0.0f, 3.0f}), 0);
  EXPECT_EQ(two.MoveKey(1, {1.0f, -2.0f}), 1);
  EXPECT_EQ(two.Evaluate(0.0f), 3.0f);
  EXPECT_EQ(two.Evaluate(1.0f), -2.0f);
  EXPECT_NEAR(two.Evaluate(0.5f), 0.5f, kEps);

  // Moving a key past its neighbours re-sorts it and reports its new index.
  AnimationCurve curve({{0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 2.0f}});
  EXPECT_EQ(curve.MoveKey(0, {2.5f, 9.0f}), 2);
  EXPECT_EQ(curve.Key(0).time, 1.0f);
  EXPECT_EQ(curve.Key(2).time, 2.5f);
  EXPECT_EQ(curve.Key(2).value, 9.0f);

  // Onto a taken time: the moved key keeps its own time, takes the rest, and no key is lost.
  EXPECT_EQ(curve.MoveKey(2, {1.0f, 4.0f, 0.5f, 0.5f}), 2);
  ASSERT_EQ(curve.Length(), 3);
  EXPECT_EQ(curve.Key(0), (Keyframe{1.0f, 1.0f, 0.0f, 0.0f}));
  EXPECT_EQ(curve.Key(2), (Keyframe{2.5f, 4.0f, 0.5f, 0.5f}));

  // A bad index changes nothing.
  const AnimationCurve before = curve;
  EXPECT_EQ(curve.MoveKey(3, {0.0f, 0.0f}), -1);
  EXPECT_EQ(curve.MoveKey(-1, {0.0f, 0.0f}), -1);
  EXPECT_EQ(curve, before);
}

TEST(AnimationCurveTest, RemoveKeyAndSetKeysSortAndDropDuplicates) {
  AnimationCurve curve;
  curve.SetKeys({{2.0f, 2.0f}, {0.0f, 0.0f}, {2.0f, 7.0f}, {1.0f, 1.0f}});
  ASSERT_EQ(curve.Length(), 3);
  EXPECT_EQ(curve.Key(2).value, 2.0f);  // the first key at time 2 stays
  curve.RemoveKey(1);
  curve.RemoveKey(5);
  ASSERT_EQ(curve.Length(), 2);
  EXPECT_EQ(curve.Key(1).time, 2.0f);
}

TEST(AnimationCurveTest, LinearTangentsFollowThePolyline) {
  AnimationCurve curve({{0.0f, 0.0f}, {1.0f, 2.0f}, {3.0f, 0.0f}});
  curve.SetLinearTangents();
  EXPECT_EQ(curve.Key(1).inTangent, 2.0f);
  EXPECT_EQ(curve.Key(1).outTangent, -1.0f);
  EXPECT_NEAR(curve.Evaluate(0.5f), 1.0f, kEps);
  EXPECT_NEAR(curve.Evaluate(2.0f), 1.0f, kEps);
  EXPECT_NEAR(AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f).Evaluate(0.3f), 0.3f, kEps);

  curve.SetFlatTangents();
  EXPECT_EQ(curve.Key(1).outTangent, 0.0f);
}

TEST(AnimationCurveTest, SmoothingTwoKeysPointsEachTangentAtTheOtherKeyForAnyWeight) {
  for (const float weight : {0.0f, -1.0f, 0.5f, 1.0f, 7.0f}) {
    AnimationCurve curve({{0.0f, 1.0f}, {2.0f, 5.0f}});
    curve.SmoothTangents(0, weight);
    curve.SmoothTangents(1, weight);
    for (const Keyframe& k : curve.Keys()) {
      EXPECT_EQ(k.inTangent, 2.0f) << weight;
      EXPECT_EQ(k.outTangent, 2.0f) << weight;
    }
    // A straight line at constant speed.
    EXPECT_NEAR(curve.Evaluate(0.5f), 2.0f, kEps) << weight;
    EXPECT_NEAR(curve.Evaluate(1.0f), 3.0f, kEps) << weight;
  }
}

TEST(AnimationCurveTest, SmoothingOnlyTheFirstKeyLeavesAFlatArrival) {
  // Key 0 smoothed (points at key 1), key 1 flat: v(1/2) = h10 * 1 + h01 * 1 = 0.125 + 0.5.
  AnimationCurve curve({{0.0f, 0.0f}, {1.0f, 1.0f}});
  curve.SmoothTangents(0, 0.0f);
  EXPECT_EQ(curve.Key(0).outTangent, 1.0f);
  EXPECT_EQ(curve.Key(1).inTangent, 0.0f);
  EXPECT_NEAR(curve.Evaluate(0.5f), 0.625f, kEps);
}

TEST(AnimationCurveTest, SmoothingAnInnerKeyBlendsItsChordsByWeight) {
  // Chords: 2 into the key, -1 out of it.
  struct Case {
    float weight, slope;
  };
  const Case cases[] = {{0.0f, 0.5f}, {1.0f, 2.0f}, {-1.0f, -1.0f}, {0.5f, 1.25f}, {3.0f, 2.0f}};
  for (const Case& c : cases) {
    AnimationCurve curve({{0.0f, 0.0f}, {1.0f, 2.0f}, {3.0f, 0.0f}});
    curve.SmoothTangents(1, c.weight);
    EXPECT_FLOAT_EQ(curve.Key(1).inTangent, c.slope) << c.weight;
    EXPECT_FLOAT_EQ(curve.Key(1).outTangent, c.slope) << c.weight;
    EXPECT_EQ(curve.Key(0).outTangent, 0.0f);  // neighbours untouched
  }
  AnimationCurve single({{0.0f, 1.0f, 3.0f, 3.0f}});
  single.SmoothTangents(0, 0.0f);
  EXPECT_EQ(single.Key(0).outTangent, 3.0f);
}

}  // namespace
}  // namespace engine
