// Script parsing (good files, malformed lines with their numbers) and feeding Input in pixels on
// the frames named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"

namespace engine {
namespace {

// Collects log lines as "subsystem: text" while it lives. The sink holds a pointer to this object,
// so the destructor has to take it out before `lines` goes. It installs an empty sink rather than
// the previous one, so captures do not nest.
struct LogCapture {
  std::vector<std::string> lines;
  LogCapture() {
    Log::SetSink([this](LogLevel, std::string_view subsystem, std::string_view text) {
      lines.push_back(std::string(subsystem) + ": " + std::string(text));
    });
  }
  ~LogCapture() { Log::SetSink({}); }
};

TEST(ScriptedInputTest, FileFeedsInputInPixelsOnItsFrames) {
  auto script = ScriptedInput::Load(KG_TEST_DATA_DIR "/input/drag.txt");
  ASSERT_TRUE(script.has_value());
  ASSERT_EQ(script->Events().size(), 5u);
  EXPECT_EQ(script->LastFrame(), 6u);
  EXPECT_EQ(script->Events()[1].line, 4);

  Input input;
  // Script positions are fractions of the screen, so the size must be set before frames run:
  // (0.25, 0.5) of 800 by 600 gives the (200, 300) expected below.
  input.SetScreenSize(800, 600);
  input.AddSource(*script);
  std::vector<std::vector<Touch>> frames;
  std::vector<bool> downs;
  for (int i = 0; i < 6; ++i) {
    input.BeginFrame();
    // Copied before EndFrame, which empties the touch list. Index i holds frame i + 1.
    frames.push_back(input.Touches());
    downs.push_back(input.PointerDown());
    input.EndFrame();
  }
  EXPECT_TRUE(frames[0].empty());
  ASSERT_EQ(frames[1].size(), 1u);
  EXPECT_EQ(frames[1][0].phase, TouchPhase::Began);
  EXPECT_EQ(frames[1][0].position, Vec2(200, 300));
  EXPECT_TRUE(downs[1]);
  ASSERT_EQ(frames[2].size(), 1u);
  EXPECT_EQ(frames[2][0].phase, TouchPhase::Moved);
  EXPECT_EQ(frames[2][0].deltaPosition, Vec2(200, 0));
  ASSERT_EQ(frames[3].size(), 1u);
  EXPECT_EQ(frames[3][0].phase, TouchPhase::Ended);
  EXPECT_EQ(frames[3][0].position, Vec2(600, 300));
  EXPECT_TRUE(frames[4].empty());
  // Finger 1 goes down and up within frame 6, and both reports are kept in order. Its end at (800,
  // 600) is fraction (1, 1), so the upper bound is inclusive.
  ASSERT_EQ(frames[5].size(), 2u);
  EXPECT_EQ(frames[5][0].phase, TouchPhase::Began);
  EXPECT_EQ(frames[5][0].fingerId, 1);
  EXPECT_EQ(frames[5][1].phase, TouchPhase::Ended);
  EXPECT_EQ(frames[5][1].position, Vec2(800, 600));
  EXPECT_TRUE(script->IsFinished());
}

TEST(ScriptedInputTest, MalformedLineFailsTheLoadWithItsNumber) {
  struct Case {
    const char* text;
    const char* lineTag;
  };
  // One bad line refuses the whole script, even after a good one. In the first case the blank line
  // is counted, which makes the bad line number 3.
  const Case cases[] = {
      {"1 down 0 0.5 0.5\n\n1 tap 0 0.5 0.5\n", "test:3:"},
      {"# header\n1 down 0 0.5\n", "test:2:"},
      {"0 down 0 0.5 0.5\n", "test:1:"},
      {"1 down -1 0.5 0.5\n", "test:1:"},
      {"1 down 0 1.5 0.5\n", "test:1:"},
      {"1 down 0 0.5 nan\n", "test:1:"},
      {"1 down 0 0.5x 0.5\n", "test:1:"},
      {"x down 0 0.5 0.5\n", "test:1:"},
      {"1 up 0 0.5 0.5 extra\n", "test:1:"},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case, so the count of one below covers this parse alone.
    LogCapture log;
    EXPECT_FALSE(ScriptedInput::Parse(c.text, "test").has_value()) << c.text;
    ASSERT_EQ(log.lines.size(), 1u) << c.text;
    EXPECT_NE(log.lines[0].find(c.lineTag), std::string::npos) << log.lines[0];
  }
}

TEST(ScriptedInputTest, LinesOutOfOrderPlayByFrameAndMissingFileFails) {
  auto script = ScriptedInput::Parse("5 up 0 0 0\r\n3 down 0 0 0\r\n5 down 1 0 0\r\n");
  ASSERT_TRUE(script.has_value());
  // Events are ordered by frame, and those of the same frame keep their file order: 3 down, then 5
  // up, then 5 down.
  ASSERT_EQ(script->Events().size(), 3u);
  EXPECT_EQ(script->Events()[0].frame, 3u);
  EXPECT_EQ(script->Events()[1].kind, ScriptedEvent::Kind::Up);
  EXPECT_EQ(script->Events()[2].finger, 1);

  LogCapture log;
  EXPECT_FALSE(ScriptedInput::Load(KG_TEST_DATA_DIR "/input/no_such_file.txt").has_value());
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(ScriptedInputTest, EventsOfFramesAlreadyPassedAreFedAtOnce) {
  auto script = ScriptedInput::Parse("1 down 0 0.5 0.5\n2 up 0 0.5 0.5\n");
  ASSERT_TRUE(script.has_value());
  Input input;
  // Two BeginFrame calls bring the counter to 2, so both scripted frames have passed before the
  // source is added.
  input.BeginFrame();
  input.BeginFrame();
  input.EndFrame();
  input.AddSource(*script);
  input.BeginFrame();  // frame 3
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Ended);
  EXPECT_EQ(input.HeldCount(), 0);
}

TEST(ScriptedInputTest, WindowEventsAreTheRuntimesAndNeverTouches) {
  auto script = ScriptedInput::Parse(
      "3 size 900 720\n"
      "3 down 0 0.5 0.5\n"
      "5 fullscreen\n"
      "6 up 0 0.5 0.5\n");
  ASSERT_TRUE(script.has_value());
  Input input;
  input.SetScreenSize(100, 100);
  std::vector<ScriptedEvent> taken;
  for (std::uint64_t frame = 1; frame <= 6; ++frame) {
    // Polled by hand instead of through AddSource. It must come before BeginFrame, because events
    // fed later wait for the next frame.
    script->Poll(input, frame);
    input.BeginFrame();
    for (const ScriptedEvent& e : script->TakeWindowEvents(frame)) taken.push_back(e);
    // Frame 3 has both a size and a down; a size reported as a touch would make two.
    EXPECT_LE(input.TouchCount(), 1);
    input.EndFrame();
  }
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[0].kind, ScriptedEvent::Kind::Size);
  EXPECT_EQ(taken[0].width, 900);
  EXPECT_EQ(taken[0].height, 720);
  EXPECT_EQ(taken[1].kind, ScriptedEvent::Kind::Fullscreen);
  EXPECT_EQ(taken[1].frame, 5u);
  for (const char* bad : {"3 size 900\n", "3 size 8 8\n", "3 fullscreen now\n", "x size 1 1\n"}) {
    // Declared inside the loop, so a text left by an earlier case cannot satisfy the check.
    std::string error;
    EXPECT_FALSE(ScriptedInput::Parse(bad, "s", &error).has_value()) << bad;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace engine
