// The answer-record reader: absent, null and wrongly typed members keep the record's starting
// values; numbers saturate into integer fields without undefined behaviour; nested records read.
#include "engine/net/json_fields.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

// Checks typed reads from JSON by one pattern: parse a text, assert that a value came back, wrap
// it in JsonFields and read into variables preset to recognisable values. A preset that is still
// there afterwards shows that the read left its target alone. Record holds such presets for six
// field types and ReadAll fills it by member name. The other tests read single members, to check
// the returned flag, the clamping and the access to nested objects and arrays as well.
struct Record {
  int count = -1;
  std::int64_t stamp = -1;
  bool flag = true;
  float size = 1.5f;
  double ratio = 0.25;
  std::string text = "start";
};

// Ignores what Read returns, so the tests that use it judge only by the values left in the record.
void ReadAll(const JsonFields& f, Record& r) {
  f.Read("count", r.count);
  f.Read("stamp", r.stamp);
  f.Read("flag", r.flag);
  f.Read("size", r.size);
  f.Read("ratio", r.ratio);
  f.Read("text", r.text);
}

TEST(JsonFields, AbsentNullAndWrongKindsKeepStartingValues) {
  // No conversion between kinds is expected: the string "7" is not a count and the number 1 is not
  // a flag. The last two texts are valid JSON without an object at the root, so parsing succeeds
  // and every member counts as absent.
  for (const char* text : {
           R"({})",
           R"({"count":null,"stamp":null,"flag":null,"size":null,"ratio":null,"text":null})",
           R"({"count":"7","stamp":true,"flag":1,"size":"2","ratio":[1],"text":5})",
           R"({"count":{},"stamp":[],"flag":"true","size":{},"ratio":false,"text":{"a":1}})",
           R"([1,2,3])",
           R"("just a string")",
       }) {
    const auto json = JsonFields::Parse(text);
    ASSERT_TRUE(json.has_value()) << text;
    Record r;
    ReadAll(JsonFields(*json), r);
    EXPECT_EQ(r.count, -1) << text;
    EXPECT_EQ(r.stamp, -1) << text;
    EXPECT_TRUE(r.flag) << text;
    EXPECT_EQ(r.size, 1.5f) << text;
    EXPECT_EQ(r.ratio, 0.25) << text;
    EXPECT_EQ(r.text, "start") << text;
  }
}

TEST(JsonFields, PresentMembersAreRead) {
  const auto json = JsonFields::Parse(
      R"({"count":12,"stamp":1700000000123,"flag":false,"size":2.5,"ratio":3,"text":"Ülkü ✓"})");
  ASSERT_TRUE(json.has_value());
  Record r;
  ReadAll(JsonFields(*json), r);
  EXPECT_EQ(r.count, 12);
  // Needs more than 32 bits, so a reader that went through int would fail here.
  EXPECT_EQ(r.stamp, 1700000000123);
  EXPECT_FALSE(r.flag);
  EXPECT_EQ(r.size, 2.5f);
  // Written as the integer 3 in the text; a floating-point field takes integers too.
  EXPECT_EQ(r.ratio, 3.0);
  EXPECT_EQ(r.text, "Ülkü ✓");
}

TEST(JsonFields, NumbersSaturateIntoIntegerFields) {
  struct Case {
    const char* json;
    int asInt;
    std::int64_t asInt64;
  };
  constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
  // 2147483648 is one past INT_MAX, so the int clamps while the 64-bit field keeps it.
  // 18446744073709551615 fits only an unsigned 64-bit integer and would turn into -1 if merely
  // cast. 9.3e18 is a double above the 64-bit maximum of about 9.22e18. Fractions are cut toward
  // zero, so -2.9 gives -2, not -3.
  for (const Case& c : {
           Case{"2147483647", INT_MAX, 2147483647},
           Case{"2147483648", INT_MAX, 2147483648},
           Case{"-2147483649", INT_MIN, -2147483649},
           Case{"9223372036854775807", INT_MAX, kMax64},
           Case{"18446744073709551615", INT_MAX, kMax64},
           Case{"-9223372036854775808", INT_MIN, kMin64},
           Case{"9.3e18", INT_MAX, kMax64},
           Case{"-9.3e18", INT_MIN, kMin64},
           Case{"2.9", 2, 2},
           Case{"-2.9", -2, -2},
           Case{"-0.5", 0, 0},
       }) {
    const auto json = JsonFields::Parse(std::string("{\"v\":") + c.json + "}");
    ASSERT_TRUE(json.has_value()) << c.json;
    const JsonFields f(*json);
    // No case expects 99, so a variable that was never written fails the comparison.
    int i = 99;
    std::int64_t l = 99;
    EXPECT_TRUE(f.Read("v", i)) << c.json;
    EXPECT_TRUE(f.Read("v", l)) << c.json;
    EXPECT_EQ(i, c.asInt) << c.json;
    EXPECT_EQ(l, c.asInt64) << c.json;
  }
}

TEST(JsonFields, NanLeavesFieldsAndHugeFloatsClamp) {
  // The parser refuses numbers beyond double; infinities reach a reader only from code.
  EXPECT_FALSE(JsonFields::Parse(R"({"v":1e400})").has_value());
  // A braced list of pairs that start with a string becomes a JSON object with those keys.
  nlohmann::json value = {{"nan", std::nan("")}, {"inf", INFINITY}, {"big", 1e300}};
  const JsonFields f(value);
  int i = 5;
  std::int64_t l = 5;
  double d = 5;
  float x = 5;
  // NaN has no nearest limit to clamp to, so the read reports false, even for the float and double
  // that could hold it.
  EXPECT_FALSE(f.Read("nan", i));
  EXPECT_FALSE(f.Read("nan", l));
  EXPECT_FALSE(f.Read("nan", d));
  EXPECT_FALSE(f.Read("nan", x));
  EXPECT_EQ(i, 5);
  EXPECT_EQ(l, 5);
  EXPECT_EQ(d, 5);
  EXPECT_EQ(x, 5);
  EXPECT_TRUE(f.Read("inf", i));
  EXPECT_EQ(i, INT_MAX);
  // 1e300 fits a double but not a float, and becomes the largest finite float instead of infinity.
  EXPECT_TRUE(f.Read("big", x));
  EXPECT_EQ(x, std::numeric_limits<float>::max());
}

TEST(JsonFields, NestedObjectsAndArraysOfRecords) {
  const auto json = JsonFields::Parse(R"({"G":{"SessionPeriod":30},"R":7,
      "Q":[{"A":0,"R":[{"U":5}]},3,{"A":2}],"N":"x"})");
  ASSERT_TRUE(json.has_value());
  const JsonFields f(*json);
  EXPECT_TRUE(f.HasObject("G"));
  EXPECT_FALSE(f.HasObject("R"));
  EXPECT_TRUE(f.HasArray("Q"));
  EXPECT_FALSE(f.HasArray("N"));
  int period = 0;
  EXPECT_TRUE(f.Object("G").Read("SessionPeriod", period));
  EXPECT_EQ(period, 30);
  // A member that is not an object reads as an empty record, never as an error.
  int missing = 4;
  EXPECT_FALSE(f.Object("R").Read("SessionPeriod", missing));
  EXPECT_FALSE(f.Object("absent").IsObject());

  const auto queues = f.Objects("Q");
  // The bare 3 keeps its place as an entry that is not an object, so indexes still match the JSON
  // array.
  ASSERT_EQ(queues.size(), 3u);
  int type = -99;
  queues[0].Read("A", type);
  EXPECT_EQ(type, 0);
  EXPECT_FALSE(queues[1].IsObject());
  ASSERT_EQ(queues[0].Objects("R").size(), 1u);
  EXPECT_TRUE(f.Objects("N").empty());
  EXPECT_TRUE(f.Objects("absent").empty());
}

TEST(JsonFields, ParseFailureGivesTheParsersMessage) {
  for (const char* text : {"", "{", "{\"E\": this is not JSON", "{\"a\":1} trailing"}) {
    // Fresh for each text, so a message left by an earlier failure cannot satisfy the check.
    std::string error;
    EXPECT_FALSE(JsonFields::Parse(text, &error).has_value()) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
  EXPECT_FALSE(JsonFields::Parse("nope").has_value());  // without an error sink
}

}  // namespace
}  // namespace engine
