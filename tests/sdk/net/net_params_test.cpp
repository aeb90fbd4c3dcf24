// The wire protocol's requests: every field list in order with empty fields left out, the user
// fields only outside the children's rating, the analytics event texts (escaped, locale-proof),
// the saturating time stamp, the command paths and the composed addresses.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "sdk/net/commands.h"
#include "sdk/net/net_params.h"
#include "sdk/net/net_urls.h"
#include "tests/sdk/net/sdk_fakes.h"

namespace Vemu {
namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Keeps the sequence of the posted fields, so comparing with a Fields literal fails on a swapped,
// missing or extra field as well as on a wrong value.
Fields Pairs(const PostParams& _params) {
  Fields out;
  for (const auto& f : _params) out.emplace_back(f.name, f.value);
  return out;
}

// The names alone, for tests about which fields go out and where, whatever the fake device holds
// in them.
std::vector<std::string> Names(const PostParams& _params) {
  std::vector<std::string> out;
  for (const auto& f : _params) out.push_back(f.name);
  return out;
}

struct NetParamsTest : ::testing::Test {
  kg_test::FakeDevInfo device;
  // The first member ends up in the field Test: false here gives "0", true in `teen` gives "1".
  // The last one is the kids flag; `teen` sets it to false outright because its tests expect the
  // user fields, which need both that flag off and a rating other than the children's.
  NetParamsContext children{false, EContentRating::_CHILDREN, "6.1.4.3"};
  NetParamsContext teen{true, EContentRating::_TEEN, "6.1.4.3", false};
};

TEST_F(NetParamsTest, InitCarriesEveryFieldInOrder) {
  const Fields expected = {{"Bundle", "com.example.kg"},
                           {"GAID", "gaid-123"},
                           {"GaidType", "1"},
                           {"OSint", "0"},
                           {"Test", "0"},
                           {"SDKVerC", "6.1.4.3"},
                           {"BundleVer", "42"},
                           {"H", "720"},
                           {"W", "1280"},
                           {"ScreenOrientation", "3"},
                           {"Lang", "EN"},
                           {"OSV", "14"},
                           {"Make", "Maker"},
                           {"Model", "M1"},
                           {"AdTypeId", "-2"},
                           {"ResetQueue", "1"},
                           {"AdTypeList", "0,1,3"}};
  // The call's argument order is not the wire's: the type list is passed before the reset number,
  // but ResetQueue is sent before AdTypeList.
  EXPECT_EQ(Pairs(NetParams::QuratorInit(device, children, -2, "0,1,3", 1)), expected);
}

TEST_F(NetParamsTest, UserFieldsOnlyOutsideTheChildrensRating) {
  device.yob = 1990;
  // The user fields are not simply appended: in an init they sit between ResetQueue and
  // AdTypeList, so the last five names pin their place.
  const std::vector<std::string> tail = {"AdTypeId", "ResetQueue", "YOB", "Gender", "AdTypeList"};
  const PostParams teenInit = NetParams::QuratorInit(device, teen, 0, "0", 1);
  const std::vector<std::string> names = Names(teenInit);
  EXPECT_EQ(std::vector<std::string>(names.end() - 5, names.end()), tail);
  // Counting from zero, Bundle, GAID, GaidType and OSint come first, which puts Test at index 4.
  EXPECT_EQ(Pairs(teenInit)[4], (std::pair<std::string, std::string>{"Test", "1"}));
  // With AdTypeList last, YOB is third from the end and Gender second: of 19 fields, indexes 16
  // and 17.
  EXPECT_EQ(Pairs(teenInit)[names.size() - 3].second, "1990");
  EXPECT_EQ(Pairs(teenInit)[names.size() - 2].second, "O");

  // The year of birth is still 1990 here, so its absence comes from the rating and not from the
  // rule that drops empty values.
  for (const PostParams& p : {NetParams::QuratorInit(device, children, 0, "0", 1),
                              NetParams::QuratorScenarioGet(device, children, 0, 1)}) {
    for (const std::string& name : Names(p)) {
      EXPECT_NE(name, "YOB");
      EXPECT_NE(name, "Gender");
    }
  }
  // The scenario fetch ends with its user fields, without a type list.
  const std::vector<std::string> fetch = Names(NetParams::QuratorScenarioGet(device, teen, 2, 1));
  EXPECT_EQ(fetch.back(), "Gender");
}

// What leaves the machine for each audience: the user fields only outside kids mode and outside
// the children's rating; nothing else changes.
TEST_F(NetParamsTest, KidsModeAndRatingDecideExactlyWhichFieldsGoOut) {
  // Both user fields are given values, since an empty one would be left out for every audience and
  // the cases below would prove nothing.
  device.yob = 2001;
  device.gender = "F";
  const std::vector<std::string> base = {
      "Bundle",   "GAID",      "GaidType",          "OSint", "Test", "SDKVerC", "BundleVer",
      "H",        "W",         "ScreenOrientation", "Lang",  "OSV",  "Make",    "Model",
      "AdTypeId", "ResetQueue"};
  std::vector<std::string> withUser = base;
  withUser.insert(withUser.end(), {"YOB", "Gender"});
  // The expected list is held by pointer; `base` and `withUser` are locals of the test and outlive
  // the loop.
  struct Case {
    bool kids;
    EContentRating rating;
    const std::vector<std::string>* fields;
  };
  // Two kids flags times three ratings give six cases, and just two of them, teen and adult with
  // the flag off, expect the user fields.
  for (const Case& c :
       {Case{true, EContentRating::_CHILDREN, &base}, Case{true, EContentRating::_TEEN, &base},
        Case{true, EContentRating::_ADULT, &base}, Case{false, EContentRating::_CHILDREN, &base},
        Case{false, EContentRating::_TEEN, &withUser},
        Case{false, EContentRating::_ADULT, &withUser}}) {
    const NetParamsContext context{false, c.rating, "6.1.4.3", c.kids};
    EXPECT_EQ(Names(NetParams::QuratorScenarioGet(device, context, 1, 1)), *c.fields)
        << c.kids << " " << static_cast<int>(c.rating);
    // A crash report must lack the user fields in all six cases, even for the adult outside kids
    // mode whose scenario fetch carries them.
    for (const auto& [name, value] : Pairs(NetParams::CrashReport(device, context, "d", "r", 0))) {
      EXPECT_NE(name, "YOB");
      EXPECT_NE(name, "Gender");
    }
  }
}

TEST_F(NetParamsTest, EmptyValuesAreLeftOut) {
  // Clearing the client id removes GAID but leaves GaidType, and clearing the bundle code removes
  // BundleVer. A dropped field leaves no placeholder, so later fields move up: H follows SDKVerC
  // directly.
  device.clientId = "";
  device.bundleCode = "";
  const std::vector<std::string> init = Names(NetParams::QuratorInit(device, children, -2, "", 1));
  const std::vector<std::string> expected = {
      "Bundle", "GaidType", "OSint", "Test",  "SDKVerC",  "H",         "W", "ScreenOrientation",
      "Lang",   "OSV",      "Make",  "Model", "AdTypeId", "ResetQueue"};
  EXPECT_EQ(init, expected);
  // The empty referrer drops UtmRaw too, which leaves an install of four fields.
  EXPECT_EQ(Names(NetParams::Install(device, children, "")),
            (std::vector<std::string>{"Bundle", "GaidType", "OSint", "SDKVerC"}));
}

TEST_F(NetParamsTest, OtherRequestsInOrder) {
  EXPECT_EQ(Pairs(NetParams::Install(device, children, "utm_source=x")),
            (Fields{{"Bundle", "com.example.kg"},
                    {"GAID", "gaid-123"},
                    {"GaidType", "1"},
                    {"OSint", "0"},
                    {"SDKVerC", "6.1.4.3"},
                    {"UtmRaw", "utm_source=x"}}));
  EXPECT_EQ(Names(NetParams::SessionTime(device, children, 26)),
            (std::vector<std::string>{"Bundle", "GAID", "GaidType", "OSint", "OSV", "BundleVer",
                                      "TimerSec", "SDKVerC"}));
  // TimerSec is the seventh name in the list above, hence index 6; the seconds go out as plain
  // decimal text.
  EXPECT_EQ(Pairs(NetParams::SessionTime(device, children, 26))[6].second, "26");

  // The last member is a time already converted to an integer, as GetTime gives for 1.5 s, and
  // reaches T unchanged as "1500000".
  const NetAdEvent withId{2, 1, 2, "ad-5", 1500000};
  EXPECT_EQ(Pairs(NetParams::SendEventDefault(device, children, withId)),
            (Fields{{"Bundle", "com.example.kg"},
                    {"GAID", "gaid-123"},
                    {"GaidType", "1"},
                    {"OSint", "0"},
                    {"AdNetworkId", "2"},
                    {"AdPriceLevel", "2"},
                    {"VemuAdId", "ad-5"},
                    {"BundleVer", "42"},
                    {"AdTypeId", "1"},
                    {"T", "1500000"},
                    {"SDKVerC", "6.1.4.3"}}));
  // A native network's event has no creative id at all.
  const NetAdEvent native{3, 0, 1, "", 7};
  // The empty id falls under the rule for empty values, so the field is absent rather than sent
  // blank.
  for (const std::string& name : Names(NetParams::SendEventDefault(device, children, native))) {
    EXPECT_NE(name, "VemuAdId");
  }

  EXPECT_EQ(Names(NetParams::CrashReport(device, children, "U_SDK: A: B: ???", "401: x", 9)),
            (std::vector<std::string>{"Bundle", "GAID", "GaidType", "OSint", "SDKVerC", "OSV",
                                      "Make", "Model", "BundleVer", "Details", "Report", "T"}));
  // Events takes no context, and accordingly its list has no SDKVerC. A Uid of "0" is text like
  // any other and is not treated as empty.
  EXPECT_EQ(Pairs(NetParams::Events(device, "0", "[]")), (Fields{{"Bundle", "com.example.kg"},
                                                                 {"GAID", "gaid-123"},
                                                                 {"GaidType", "1"},
                                                                 {"OSint", "0"},
                                                                 {"BundleVer", "42"},
                                                                 {"Uid", "0"},
                                                                 {"D", "[]"}}));
}

TEST_F(NetParamsTest, EventTextIsCompactJsonInMemberOrder) {
  const std::string text = NetParams::EventText("level", "garden", "x", 1.5f, 1700000000123);
  // The float travels as a JSON string ("1.5") while T stays a JSON number, so the two are
  // compared differently after parsing.
  EXPECT_EQ(text, R"({"U0":"level","U1":"garden","U2":"x","U3":"1.5","T":1700000000123})");
  // A batch is the given texts joined by commas inside brackets, without encoding them again. Each
  // text must therefore be valid JSON already, or the whole batch is unreadable.
  EXPECT_EQ(NetParams::EventsData({text}), "[" + text + "]");
  EXPECT_EQ(NetParams::EventsData({"{\"a\":1}", "{\"b\":2}"}), "[{\"a\":1},{\"b\":2}]");
  EXPECT_EQ(NetParams::EventsData({}), "[]");
}

TEST_F(NetParamsTest, EventTextsAreEscapedSoTheBatchStaysJson) {
  const std::string text =
      NetParams::EventText("say \"hi\"", "back\\slash", "line\nbreak\x01 \xff", 2.0f, 5);
  // Parsing throws on malformed JSON, so a single unescaped character in either copy fails the
  // test here. Using the text twice covers the separating comma as well.
  const nlohmann::json batch = nlohmann::json::parse(NetParams::EventsData({text, text}));
  ASSERT_EQ(batch.size(), 2u);
  EXPECT_EQ(batch[0]["U0"], "say \"hi\"");
  EXPECT_EQ(batch[0]["U1"], "back\\slash");
  EXPECT_EQ(batch[0]["U2"], "line\nbreak\x01 \xEF\xBF\xBD");  // the stray byte becomes U+FFFD
  // A whole number has no fraction in its text: 2.0f becomes "2", not "2.0".
  EXPECT_EQ(batch[0]["U3"], "2");
  EXPECT_EQ(batch[0]["T"], 5);
  // The search starts at U3 because the earlier values contain spaces of their own; from there on
  // the text must be compact.
  EXPECT_EQ(text.find(' ', text.find("\"U3\"")), std::string::npos);
}

TEST_F(NetParamsTest, FloatValueHasADecimalPointInEveryLocale) {
  // Copied into a string because a later setlocale call may overwrite the text the returned
  // pointer refers to.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  for (const char* locale : {"de_DE.UTF-8", "fr_FR.UTF-8", "C"}) {
    // A locale that is not installed gives null and is skipped; "C" exists everywhere, so the
    // checks run at least once.
    if (std::setlocale(LC_ALL, locale) == nullptr) continue;
    EXPECT_EQ(NetParams::FloatText(0.25f), "0.25") << locale;
    EXPECT_EQ(NetParams::FloatText(-3.5f), "-3.5") << locale;
    // The nearest float to 0.1 is slightly larger, yet the text must be the short "0.1" and not a
    // run of digits such as 0.100000001.
    EXPECT_EQ(NetParams::FloatText(0.1f), "0.1") << locale;
  }
  // The locale belongs to the whole process, so leaving it changed would affect the tests that run
  // afterwards.
  std::setlocale(LC_ALL, previous.c_str());
}

TEST_F(NetParamsTest, TimeStampSaturates) {
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  const double inf = std::numeric_limits<double>::infinity();
  // Seconds become microseconds: 1.5 gives 1500000. 1e13 would give 1e19, above the 64-bit limit
  // of about 9.22e18, so it becomes the maximum. Infinite products and NaN give the minimum
  // whatever their sign, so positive infinity does not end at the maximum.
  const struct {
    double seconds;
    std::int64_t expected;
  } cases[] = {
      {0.0, 0},      {1.5, 1500000}, {-2.0, -2000000},
      {1e13, kMax},                 // a finite product past the range is clamped
      {-1e13, kMin}, {1e39, kMin},  // past float's range: an infinite product
      {inf, kMin},   {-inf, kMin},   {std::nan(""), kMin},
  };
  for (const auto& c : cases) EXPECT_EQ(NetParams::GetTime(c.seconds), c.expected) << c.seconds;
}

TEST(CommandsTest, PathsOfEveryCommand) {
  // These are suffixes; on the wire most follow "/api", as in "/api/init". The reserve has an
  // empty one because NetUrls::Reserve composes its address, and the number 7 also maps to empty
  // text rather than to another command's path.
  const std::pair<Commands::E, std::string> cases[] = {
      {Commands::_QURATOR_INIT, "/init"},
      {Commands::_QURATOR_SCENARIO_GET, "/gs"},
      {Commands::_QURATOR_RESERVE, ""},
      {Commands::_SESSION_TIME, "/session"},
      {Commands::_EVENT_INSTALL, "/install"},
      {Commands::_EVENT_RATE_APP, "/ETRateApp"},
      {Commands::_EVENT_ON_LOADED, "/ETAdLoaded"},
      {Commands::_EVENT_LOAD_FAILED, "/ETLoadFailed"},
      {Commands::_EVENT_SHOWING, "/ETShow"},
      {Commands::_EVENT_SHOW_ERROR, "/ETShowError"},
      {Commands::_EVENT_CLICK, "/ETClick"},
      {Commands::_EVENT_REWARD, "/ETReward"},
      {Commands::_CRASH_REPORT, "/report"},
      {Commands::_EVENTS, "/events"},
      {static_cast<Commands::E>(7), ""},
  };
  for (const auto& [command, path] : cases) EXPECT_EQ(Commands::GetValue(command), path);
}

TEST(NetUrlsTest, ValuesAreEscapedAndTheEventsHostNumbered) {
  // Escaping keeps an "&" or "=" inside a token from starting a new query parameter, and a space
  // becomes %20 rather than "+".
  EXPECT_EQ(NetUrls::AuthToken("acc 7", "t&k=/#?"), "?id=acc%207&token=t%26k%3D%2F%23%3F");
  // The slashes inside the account id are escaped, so "a/../b" stays one path segment and cannot
  // climb to another path.
  EXPECT_EQ(NetUrls::Reserve("https://r.example", "1", "a/../b"),
            "https://r.example/stat/init/1/a%2F..%2Fb");
  // NN is replaced by the number padded to two digits, so 1 gives 01.
  EXPECT_EQ(NetUrls::Events("https://eventsNN.example", 1), "https://events01.example/api/events");
  EXPECT_EQ(NetUrls::Events("https://eventsNN.example:8080", 2),
            "https://events02.example:8080/api/events");
  // Only the host's letters are replaced; an address without them stays as it is.
  EXPECT_EQ(NetUrls::Events("http://127.0.0.1:9/NN", 2), "http://127.0.0.1:9/NN/api/events");
  // Scheme, port, path and query are all removed, so the id in the query does not come along with
  // the host name.
  EXPECT_EQ(NetUrls::Host("https://events.example:81/x?id=secret"), "events.example");
}

}  // namespace
}  // namespace Vemu
