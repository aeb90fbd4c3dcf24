// The SDK's clock: seconds counted from frame time (one per frame at most, none while paused),
// session reports at whole multiples of the period as it changes, and the banner's show time.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "sdk/base/sdk_slots.h"
#include "sdk/net/thread_timer.h"
#include "sdk/net/unix_clock.h"
#include "tests/sdk/net/sdk_fakes.h"

namespace Vemu {
namespace {

// Has no behaviour of its own; it is the component that owns the routine the timer runs on.
class Host final : public engine::Component {};

// A frame a little longer than a second counts exactly one second.
constexpr float kSecond = 1.01f;

struct ThreadTimerTest : ::testing::Test {
  // Declared first because the object and the host are created from it, and it has to outlive the
  // references to them.
  engine::World world;
  engine::GameObject& object = world.CreateObject("vemuCenter");
  Host& host = object.AddComponent<Host>();
  kg_test::RecordingNet net;
  kg_test::FakeBanner banner;

  void SetUp() override {
    SdkSlots::ResetAll();
    ThreadTimer::Create();
    Timer().SetBannerREF(&banner);
    // Starts the counting, so the timer must exist and have its banner by now.
    Timer().Init(host);
  }
  void TearDown() override { SdkSlots::ResetAll(); }

  static ThreadTimer& Timer() { return *ThreadTimer::Instance(); }
  void Seconds(int _count) {
    // A frame of exactly 1.0 would not count, as the timer needs more than one second. The extra
    // 0.01 of each frame adds up, but a frame still counts only one second.
    for (int i = 0; i < _count; ++i) world.Step(kSecond);
  }
  static int Active() { return Timer().GetActiveTimeInSecond(0); }
};

TEST_F(ThreadTimerTest, ReportsTheTotalAtEachMultipleOfThePeriod) {
  Seconds(12);
  EXPECT_EQ(Active(), 12);
  EXPECT_TRUE(net.sessionTimes.empty());
  Seconds(1);
  EXPECT_EQ(net.sessionTimes, (std::vector<int>{13}));
  Seconds(13);
  // The report carries the total time, 26, not the 13 seconds since the last one.
  EXPECT_EQ(net.sessionTimes, (std::vector<int>{13, 26}));
}

TEST_F(ThreadTimerTest, ANewPeriodCountsFromTheLastReport) {
  Seconds(13);
  Timer().SetSessionPeriod(10);
  Seconds(9);
  EXPECT_EQ(net.sessionTimes, (std::vector<int>{13}));
  Seconds(1);
  // The new period of 10 starts at the last report: 13 + 10 = 23, not the next multiple of 10,
  // which would be 20.
  EXPECT_EQ(net.sessionTimes, (std::vector<int>{13, 23}));
}

TEST_F(ThreadTimerTest, AtMostOneSecondPerFrame) {
  // The 3.5 seconds are worked off one per frame: 2.5 are left after this step, then 1.5, then
  // 0.5. Frames of zero length keep counting as long as more than one second is left.
  world.Step(3.5f);
  EXPECT_EQ(Active(), 1);
  world.Step(0.0f);
  EXPECT_EQ(Active(), 2);
  world.Step(0.0f);
  EXPECT_EQ(Active(), 3);
  world.Step(0.0f);
  EXPECT_EQ(Active(), 3);  // half a second is left over
  world.Step(0.5f);
  EXPECT_EQ(Active(), 3);  // exactly one second is not yet above it
  world.Step(0.01f);
  EXPECT_EQ(Active(), 4);
}

TEST_F(ThreadTimerTest, NothingAdvancesWhilePaused) {
  banner.showTime = 5;
  Timer().OnAppPause(true);
  Seconds(20);
  EXPECT_EQ(Active(), 0);
  EXPECT_EQ(banner.showTime, 5);
  EXPECT_TRUE(net.sessionTimes.empty());
  Timer().OnAppPause(false);
  // The 20 paused seconds are lost, not saved up: the first second after the pause adds just one.
  Seconds(1);
  EXPECT_EQ(Active(), 1);
  EXPECT_EQ(banner.showTime, 4);
}

TEST_F(ThreadTimerTest, BannerStaysItsShowTimeOfCountedSeconds) {
  banner.showTime = 38;
  Seconds(37);
  EXPECT_EQ(banner.finished, 0);
  EXPECT_EQ(banner.showTime, 1);
  Seconds(1);
  EXPECT_EQ(banner.finished, 1);
  // The finish leaves -1 behind, which sets an ended show time apart from one that still has
  // seconds to run.
  EXPECT_EQ(banner.showTime, -1);
}

TEST_F(ThreadTimerTest, BannerCountIsHeldWhileCoveredOrHidden) {
  // The two reasons to hold the count are tried one at a time, so each has to stop it alone.
  banner.showTime = 3;
  banner.paused = true;
  Seconds(5);
  banner.paused = false;
  banner.showing = false;
  Seconds(5);
  EXPECT_EQ(banner.showTime, 3);
  EXPECT_EQ(banner.finished, 0);
}

TEST_F(ThreadTimerTest, ShortShowTimesEndAfterOneSecond) {
  // The smallest int is included because subtracting one from it would overflow; it has to end
  // like 0 and 1.
  for (const int showTime : {0, 1, std::numeric_limits<int>::min()}) {
    banner.showTime = showTime;
    banner.finished = 0;
    Seconds(1);
    EXPECT_EQ(banner.finished, 1) << showTime;
    EXPECT_EQ(banner.showTime, -1) << showTime;
  }
  // A click ends the show time early.
  banner.showTime = 30;
  Seconds(2);
  Timer().BannerFinishTimer();
  // A click only sets the time to 0. The finish itself comes with the next counted second, as for
  // any short show time.
  EXPECT_EQ(banner.showTime, 0);
  banner.finished = 0;
  Seconds(1);
  EXPECT_EQ(banner.finished, 1);
}

TEST_F(ThreadTimerTest, StopEndsTheCountingAndTheHostsRoutines) {
  Seconds(2);
  Timer().Stop();
  // Stop takes the host's routines out of the world, so later frames have nothing left that could
  // count.
  EXPECT_EQ(host.Object().GetWorld().Routines().CountOf(&host), 0u);
  Seconds(20);
  EXPECT_EQ(Active(), 2);
  EXPECT_FALSE(Timer()._isRun());
}

TEST_F(ThreadTimerTest, UnixTimeComesFromTheSdkClock) {
  UnixClock::SetTimeSource([] { return 1700000000.5; });
  EXPECT_EQ(ThreadTimer::GetUnixTimeStampSeconds(), 1700000000);
  // The half second survives as 500 milliseconds while the value in seconds drops it. The
  // milliseconds no longer fit into 32 bits.
  EXPECT_EQ(ThreadTimer::GetUnixTimeStampMiliSeconds(), 1700000000500);
  UnixClock::SetTimeSource([] { return std::numeric_limits<double>::infinity(); });
  // Infinity has no int value; the clock's answer for it is fixed as the smallest int.
  EXPECT_EQ(ThreadTimer::GetUnixTimeStampSeconds(), std::numeric_limits<int>::min());
  // The time source is static, so the fake one is taken out again before other tests read the
  // clock.
  UnixClock::SetTimeSource({});
}

}  // namespace
}  // namespace Vemu
