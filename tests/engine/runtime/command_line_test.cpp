/*
 * Gives argument lists to CommandLine::Parse and checks the result, which holds either filled
 * options or an error text. Accepted lists are compared field by field, and refused ones need only
 * a usable message. Each test parses its own lists and shares no state with the others.
 */
#include "engine/runtime/command_line.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(CommandLineTest, ReadsEveryOption) {
  // Options take different numbers of values: --headless takes none, --size one that is split at
  // the x, and --screenshot-every two, the interval 10 and the folder shots.
  const auto r = CommandLine::Parse(
      {"--headless", "--frames", "120",        "--dt",         "0.016",      "--size",
       "800x600",    "--seed",   "7",          "--screenshot", "out.png",    "--screenshot-every",
       "10",         "shots",    "--input",    "in.txt",       "--data-dir", "d",
       "--config",   "c.json",   "--autoplay", "--level",      "3",          "--frame-times",
       "--kiosk"});
  // Stops the test on failure, because the next line dereferences the optional.
  ASSERT_TRUE(r.options) << r.error;
  const RuntimeOptions& o = *r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 120);
  EXPECT_FLOAT_EQ(o.fixedDelta, 0.016f);
  EXPECT_EQ(o.width, 800);
  EXPECT_EQ(o.height, 600);
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.screenshot, "out.png");
  EXPECT_EQ(o.screenshotEvery, 10);
  EXPECT_EQ(o.screenshotDir, "shots");
  EXPECT_EQ(o.inputFile, "in.txt");
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(o.configFile, "c.json");
  EXPECT_TRUE(o.autoplay);
  EXPECT_EQ(o.level, 3);
  EXPECT_TRUE(o.frameTimes);
  // Width and height have defaults, so this flag is what tells a requested size from an untouched
  // one.
  EXPECT_TRUE(o.sizeGiven);
  EXPECT_TRUE(o.kiosk);
}

TEST(CommandLineTest, FullScreenOrWindowForOneRunTheLastOneCounting) {
  const struct {
    std::vector<std::string> args;
    // Empty means neither switch was given, which differs from false, an explicit request for a
    // window.
    std::optional<bool> fullscreen;
  } cases[] = {{{}, std::nullopt},
               {{"--fullscreen"}, true},
               {{"--window"}, false},
               {{"--fullscreen", "--window"}, false}};
  for (const auto& c : cases) {
    const auto r = CommandLine::Parse(c.args);
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->fullscreen, c.fullscreen);
    EXPECT_FALSE(r.options->kiosk);
    EXPECT_FALSE(r.options->sizeGiven);
  }
}

TEST(CommandLineTest, DefaultsWithoutArguments) {
  const auto r = CommandLine::Parse({});
  ASSERT_TRUE(r.options);
  EXPECT_FALSE(r.options->headless);
  EXPECT_EQ(r.options->width, 1280);
  EXPECT_EQ(r.options->height, 720);
  // With no --frames the count is -1, a value distinct from 0, which is refused when given as an
  // argument.
  EXPECT_EQ(r.options->frames, -1);
}

TEST(CommandLineTest, RefusesBadValuesWithOneLine) {
  // Each list fails for one reason. Numbers must use up their whole text, so 12x is refused
  // although it starts with 12; 8x8 is well formed but refused as a size; --screenshot-every 5
  // lacks its folder; and an empty file name counts as no name.
  const std::vector<std::vector<std::string>> bad = {{"--frames"},
                                                     {"--frames", "0"},
                                                     {"--frames", "12x"},
                                                     {"--dt", "-1"},
                                                     {"--dt", "nan"},
                                                     {"--dt", "abc"},
                                                     {"--size", "100"},
                                                     {"--size", "8x8"},
                                                     {"--seed", "-3"},
                                                     {"--screenshot"},
                                                     {"--screenshot-every", "5"},
                                                     {"--bogus"},
                                                     {"--input", ""},
                                                     {"--level", "-1"},
                                                     {"--level"}};
  for (const auto& args : bad) {
    const auto r = CommandLine::Parse(args);
    EXPECT_FALSE(r.options) << args[0];
    EXPECT_FALSE(r.error.empty());
    // Even a newline at the end of the message would fail here.
    EXPECT_EQ(r.error.find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace engine
