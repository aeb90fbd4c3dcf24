// Touch phases across frames, taps inside one frame, the primary pointer's rules with several
// fingers, and holds the platform loses.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input.h"

namespace engine {
namespace {

struct InputTest : ::testing::Test {
  Input input;

  // One frame of the loop, leaving its touches readable until the next call.
  void Frame() {
    input.EndFrame();
    input.BeginFrame();
  }
  std::vector<TouchPhase> Phases() const {
    std::vector<TouchPhase> phases;
    for (const Touch& t : input.Touches()) phases.push_back(t.phase);
    return phases;
  }
};

TEST_F(InputTest, OneFingerGoesThroughBeganStationaryMovedEnded) {
  input.FeedDown(0, {10, 20});
  Frame();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(input.GetTouch(0).position, Vec2(10, 20));
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(0, 0));

  Frame();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(input.GetTouch(0).position, Vec2(10, 20));

  // Two moves in one frame are one Moved report with the whole movement.
  input.FeedMove(0, {15, 20});
  input.FeedMove(0, {18, 26});
  Frame();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch(0).position, Vec2(18, 26));
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(8, 6));

  input.FeedUp(0, {20, 26});
  Frame();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(2, 0));

  Frame();
  EXPECT_EQ(input.TouchCount(), 0);
  EXPECT_EQ(input.FrameCount(), 5u);
}

TEST_F(InputTest, TapInsideOneFrameReportsBeganThenEnded) {
  input.FeedDown(0, {5, 5});
  input.FeedMove(0, {6, 5});
  input.FeedUp(0, {7, 5});
  Frame();
  EXPECT_EQ(Phases(), (std::vector{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
  EXPECT_TRUE(input.PointerDown());
  EXPECT_TRUE(input.PointerUp());
  EXPECT_FALSE(input.PointerHeld());
  EXPECT_EQ(input.PointerDownPosition(), Vec2(5, 5));
  EXPECT_EQ(input.PointerPosition(), Vec2(7, 5));

  // Two taps of one finger in one frame are both kept.
  input.FeedDown(0, {1, 1});
  input.FeedUp(0, {1, 1});
  input.FeedDown(0, {2, 2});
  input.FeedUp(0, {2, 2});
  Frame();
  EXPECT_EQ(Phases(), (std::vector{TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began,
                                   TouchPhase::Ended}));

  input.EndFrame();
  EXPECT_EQ(input.TouchCount(), 0);
  EXPECT_FALSE(input.PointerDown());
  EXPECT_FALSE(input.PointerUp());
}

TEST_F(InputTest, SecondFingerNeverMovesOrReleasesThePrimaryPointer) {
  input.FeedDown(0, {100, 100});
  Frame();
  EXPECT_TRUE(input.PointerDown());
  EXPECT_EQ(input.PointerFingerId(), 0);

  input.FeedDown(1, {300, 300});
  Frame();
  EXPECT_FALSE(input.PointerDown());
  // The held finger reports first, then the new one.
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).fingerId, 0);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(input.GetTouch(1).fingerId, 1);
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);

  input.FeedMove(1, {310, 300});
  input.FeedUp(1, {310, 300});
  Frame();
  EXPECT_FALSE(input.PointerUp());
  EXPECT_TRUE(input.PointerHeld());
  EXPECT_EQ(input.PointerPosition(), Vec2(100, 100));

  // The primary lifts while another finger holds: no finger is primary until all are up.
  input.FeedDown(2, {50, 50});
  input.FeedUp(0, {100, 100});
  Frame();
  EXPECT_TRUE(input.PointerUp());
  EXPECT_FALSE(input.PointerHeld());
  input.FeedDown(3, {60, 60});
  Frame();
  EXPECT_FALSE(input.PointerDown());
  EXPECT_EQ(input.HeldCount(), 2);

  input.FeedUp(2, {50, 50});
  input.FeedUp(3, {60, 60});
  input.FeedDown(1, {70, 70});
  Frame();
  EXPECT_TRUE(input.PointerDown());
  EXPECT_EQ(input.PointerFingerId(), 1);
  EXPECT_EQ(input.PointerDownPosition(), Vec2(70, 70));
}

TEST_F(InputTest, LostHoldsAreCancelledNotTapped) {
  input.FeedDown(0, {10, 10});
  input.FeedDown(1, {20, 20});
  Frame();
  input.FeedCancelAll();
  Frame();
  EXPECT_EQ(Phases(), (std::vector{TouchPhase::Cancelled, TouchPhase::Cancelled}));
  EXPECT_TRUE(input.PointerCancelled());
  EXPECT_FALSE(input.PointerUp());
  EXPECT_FALSE(input.PointerHeld());
  EXPECT_EQ(input.HeldCount(), 0);

  // An up that comes after the cancel is stray and reports nothing.
  input.FeedUp(0, {10, 10});
  Frame();
  EXPECT_EQ(input.TouchCount(), 0);
  EXPECT_FALSE(input.PointerUp());

  // A second down without an up ends the old hold first.
  input.FeedDown(0, {1, 1});
  Frame();
  input.FeedDown(0, {2, 2});
  Frame();
  EXPECT_EQ(Phases(), (std::vector{TouchPhase::Cancelled, TouchPhase::Began}));
  EXPECT_TRUE(input.PointerDown());
  EXPECT_EQ(input.HeldCount(), 1);
}

TEST_F(InputTest, EventsFedDuringAFrameWaitForTheNext) {
  input.BeginFrame();
  input.FeedDown(0, {1, 1});
  EXPECT_EQ(input.TouchCount(), 0);
  EXPECT_FALSE(input.PointerDown());
  Frame();
  EXPECT_TRUE(input.PointerDown());
}

TEST_F(InputTest, MovingWithoutAButtonOnlyMovesThePointer) {
  input.FeedMove(0, {40, 30});
  Frame();
  EXPECT_EQ(input.TouchCount(), 0);
  EXPECT_EQ(input.PointerPosition(), Vec2(40, 30));
  EXPECT_FALSE(input.PointerHeld());

  input.FeedDown(-1, {1, 1});  // not a finger id
  Frame();
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputTest, ScreenFractionsScaleToPixels) {
  input.SetScreenSize(800, 600);
  EXPECT_EQ(input.FractionToPixels({0.5f, 0.25f}), Vec2(400, 150));
  EXPECT_EQ(input.FractionToPixels({1.0f, 1.0f}), Vec2(800, 600));
}

TEST_F(InputTest, NewestInputIsCurrentUntilDestroyed) {
  EXPECT_EQ(&Input::Current(), &input);
  {
    Input inner;
    EXPECT_EQ(&Input::Current(), &inner);
  }
  EXPECT_EQ(&Input::Current(), &input);
}

}  // namespace
}  // namespace engine
