// Reading curves from scene data: presets, key lists with and without tangents, tangent modes,
// and malformed data falling back with a log line.
#include "engine/anim/curve_reader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/resources/field_reader.h"
#include "tests/engine/anim/anim_test_support.h"

namespace engine {
namespace {

// Each text has to use the same key that is passed to ReadCurve here. The texts also have to be
// valid JSON, since parse throws otherwise, so the malformed cases below are wrong in content and
// not in syntax.
AnimationCurve Read(const char* text, const AnimationCurve& fallback = {}) {
  const nlohmann::json fields = nlohmann::json::parse(text);
  const FieldReader reader(fields, nullptr, "test");
  return ReadCurve(reader, "ac_muve", fallback);
}

TEST(CurveReaderTest, PresetsAndTwoKeyForms) {
  EXPECT_NEAR(Read(R"({"ac_muve": "linear"})").Evaluate(0.25f), 0.25f, 1e-6f);
  const AnimationCurve ease = Read(R"({"ac_muve": "easeInOut"})");
  EXPECT_EQ(ease.Key(0).outTangent, 0.0f);
  EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
  // A cubic with flat ends gives 3 * 0.25^2 - 2 * 0.25^3 = 0.15625, where a straight line would
  // give 0.25.
  EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);

  // The four numbers are start time, start value, end time and end value.
  const AnimationCurve line = Read(R"({"ac_muve": {"linear": [1, 10, 3, 20]}})");
  EXPECT_NEAR(line.Evaluate(2.0f), 15.0f, 1e-5f);
  EXPECT_EQ(line.Evaluate(0.0f), 10.0f);
}

TEST(CurveReaderTest, KeysWithTangentsAndTangentModes) {
  const AnimationCurve explicitKeys =
      Read(R"({"ac_muve": {"keys": [[0, 0, 0, 1], [2, 4, 3, 0]]}})");
  EXPECT_EQ(explicitKeys, AnimationCurve({{0, 0, 0, 1}, {2, 4, 3, 0}}));

  // [t, v] keys take the mode; explicit tangents are kept.
  const AnimationCurve linear =
      Read(R"({"ac_muve": {"keys": [[0, 0], [1, 2], [2, 2, 5, 5]], "tangents": "linear"}})");
  // The slope to the next key, (2 - 0) / (1 - 0). The second and third keys have equal values,
  // hence the 0 below.
  EXPECT_EQ(linear.Key(0).outTangent, 2.0f);
  EXPECT_EQ(linear.Key(1).inTangent, 2.0f);
  EXPECT_EQ(linear.Key(1).outTangent, 0.0f);
  EXPECT_EQ(linear.Key(2).inTangent, 5.0f);

  const AnimationCurve smooth =
      Read(R"({"ac_muve": {"keys": [[0, 1], [2, 5]], "tangents": "smooth"}})");
  // With two keys the slope is (5 - 1) / (2 - 0) = 2.
  EXPECT_EQ(smooth.Key(0).outTangent, 2.0f);
  EXPECT_EQ(smooth.Key(1).inTangent, 2.0f);

  // The keys are given out of order and come back sorted by time.
  const AnimationCurve bare = Read(R"({"ac_muve": [[1, 3], [0, 1]]})");
  ASSERT_EQ(bare.Length(), 2);
  EXPECT_EQ(bare.Key(0).time, 0.0f);

  const AnimationCurve step = Read(R"({"ac_muve": {"keys": [[0, 0, 0, "step"], [1, 1]]}})");
  EXPECT_EQ(step.Evaluate(0.9f), 0.0f);
}

TEST(CurveReaderTest, MalformedOrAbsentFieldsGiveTheFallback) {
  // A constant 5, unlike any curve the texts below describe, so equality shows that the fallback
  // was returned.
  const AnimationCurve fallback = AnimationCurve::Linear(0, 5, 1, 5);
  const char* bad[] = {
      R"({})",
      R"({"ac_muve": "bouncy"})",
      R"({"ac_muve": 3})",
      R"({"ac_muve": {"keys": [[0]]}})",
      R"({"ac_muve": {"keys": [[0, "a"]]}})",
      R"({"ac_muve": {"keys": [[0, 1e300]]}})",
      R"({"ac_muve": {"keys": [[0, 1]], "tangents": "wobbly"}})",
      R"({"ac_muve": {"linear": [1, 0, 1, 1]}})",
      R"({"ac_muve": {"points": []}})",
  };
  test::ErrorCounter errors;
  for (const char* text : bad) {
    EXPECT_EQ(Read(text, fallback), fallback) << text;
    // Compares pointers, which works because text is copied from the array itself.
    EXPECT_EQ(errors.Take(), text == bad[0] ? 0 : 1) << text;  // an absent field is no error
  }
}

}  // namespace
}  // namespace engine
