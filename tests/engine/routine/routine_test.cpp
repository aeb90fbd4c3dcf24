// Routine semantics: first step inside Start, frame and second waits, nesting, stopping by handle
// and name, and ending when the owning object leaves the active hierarchy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// Its routines write a line at each point they reach, so a test can compare the whole order of
// events. Lines with an @ carry the frame count at which the routine resumed.
class Recorder : public Component {
 public:
  std::vector<std::string> log;

  // The tag is taken by value because the coroutine keeps its own copy across waits; a reference
  // to the caller's temporary would dangle after the first one. No wait follows the last step, so
  // with two frames "a:2" and "a:end" fall in the same frame.
  Routine Steps(std::string tag, int frames) {
    log.push_back(tag + ":begin");
    for (int i = 0; i < frames; ++i) {
      co_await NextFrame{};
      log.push_back(tag + ":" + std::to_string(i + 1));
    }
    log.push_back(tag + ":end");
  }
  Routine Seconds(float s) {
    co_await WaitSeconds{s};
    log.push_back("waited@" + std::to_string(World::Current().FrameCount()));
  }
  Routine Parent() {
    log.push_back("parent:begin");
    // The child runs to its first wait inside StartRoutine, before the parent suspends, so
    // "child:begin" comes right after "parent:begin" in the same frame.
    co_await StartRoutine(Steps("child", 2));
    log.push_back("parent:after@" + std::to_string(World::Current().FrameCount()));
  }
  Routine WaitOn(RoutineHandle h) {
    co_await h;
    log.push_back("resumed@" + std::to_string(World::Current().FrameCount()));
  }
};

// Members are built in the order declared, and each needs the one before it: the world makes the
// object, and the object makes the recorder.
struct RoutineTest : ::testing::Test {
  World world;
  GameObject& object = world.CreateObject("obj");
  Recorder& rec = object.AddComponent<Recorder>();
};

TEST_F(RoutineTest, FirstStepRunsInsideStartThenOneStepPerFrame) {
  rec.StartRoutine(rec.Steps("a", 2));
  EXPECT_EQ(rec.log, (std::vector<std::string>{"a:begin"}));
  world.Step();
  EXPECT_EQ(rec.log.back(), "a:1");
  world.Step();
  EXPECT_EQ(rec.log, (std::vector<std::string>{"a:begin", "a:1", "a:2", "a:end"}));
}

TEST_F(RoutineTest, SecondsResumeOnFirstFrameWhoseSummedTimeReachesTheWait) {
  struct Case {
    float wait, dt;
    std::string expected;
  };
  // With a wait of 0.5 and steps of 0.2 the sum goes 0.2, 0.4, 0.6, so the third frame resumes. A
  // wait of zero still takes one frame, and ten steps of 0.1 must reach 1.0 despite float
  // rounding.
  for (const Case& c :
       {Case{0.5f, 0.25f, "waited@2"}, Case{0.5f, 0.2f, "waited@3"}, Case{0.0f, 0.1f, "waited@1"},
        Case{3.5f, 3.5f, "waited@1"}, Case{1.0f, 0.1f, "waited@10"}}) {
    // A new world for each case starts the frame count from zero. The routine reads
    // World::Current(), so the newest world must be the current one although the fixture's world
    // is still alive.
    World w;
    Recorder& r = w.CreateObject("o").AddComponent<Recorder>();
    r.StartRoutine(r.Seconds(c.wait));
    // Twelve frames are more than the longest case needs, so a wait that does not end fails the
    // check below instead of looping forever.
    for (int i = 0; i < 12 && r.log.empty(); ++i) w.Step(c.dt);
    ASSERT_EQ(r.log.size(), 1u) << c.wait << " " << c.dt;
    EXPECT_EQ(r.log[0], c.expected) << c.wait << " " << c.dt;
  }
}

TEST_F(RoutineTest, NestedRoutineResumesParentInTheFrameTheChildEnds) {
  rec.StartRoutine(rec.Parent());
  EXPECT_EQ(rec.log, (std::vector<std::string>{"parent:begin", "child:begin"}));
  world.Step();
  world.Step();
  EXPECT_EQ(rec.log.back(), "parent:after@2");
}

TEST_F(RoutineTest, StopByHandleAndByNameEndsOnlyThoseAndReleasesWaiters) {
  const RoutineHandle a = rec.StartRoutine(rec.Steps("a", 5), "IEa");
  rec.StartRoutine(rec.Steps("b", 5), "IEb");
  rec.StartRoutine(rec.WaitOn(a));
  world.Step();
  rec.StopRoutine("IEa");
  EXPECT_FALSE(rec.IsRoutineRunning(a));
  world.Step();
  // The routine waited on was stopped after frame 1, not finished, and its waiter must still wake
  // on frame 2 rather than hang.
  EXPECT_NE(std::find(rec.log.begin(), rec.log.end(), "resumed@2"), rec.log.end());
  EXPECT_EQ(std::count(rec.log.begin(), rec.log.end(), "a:2"), 0);
  EXPECT_NE(std::find(rec.log.begin(), rec.log.end(), "b:2"), rec.log.end());
  rec.StopAllRoutines();
  EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineTest, DeactivatingAnAncestorEndsRoutinesButDisablingTheComponentDoesNot) {
  GameObject& parent = world.CreateObject("parent");
  object.GetTransform().SetParent(&parent.GetTransform());
  rec.StartRoutine(rec.Steps("a", 5));
  rec.SetEnabled(false);
  world.Step();
  EXPECT_EQ(rec.log.back(), "a:1");
  parent.SetActive(false);
  // The count is zero at once, without a Step. Activating the parent again brings nothing back:
  // the last line logged stays "a:1".
  EXPECT_EQ(world.Routines().Count(), 0u);
  parent.SetActive(true);
  world.Step();
  EXPECT_EQ(rec.log.back(), "a:1");
}

TEST_F(RoutineTest, ARoutineEndingInAFrameDoesNotMakeTheNextOneSkipIt) {
  rec.StartRoutine(rec.Steps("a", 1));
  rec.StartRoutine(rec.Steps("b", 3));
  world.Step();  // a ends here; b must still take its step in the same frame
  world.Step();
  world.Step();
  EXPECT_EQ(rec.log, (std::vector<std::string>{"a:begin", "b:begin", "a:1", "a:end", "b:1", "b:2",
                                                "b:3", "b:end"}));
}

TEST_F(RoutineTest, StartingOnInactiveObjectDoesNothing) {
  object.SetActive(false);
  // Steps has been called, yet not even "a:begin" is logged: the body does not run until
  // StartRoutine takes it, and here it declines and returns an invalid handle.
  const RoutineHandle h = rec.StartRoutine(rec.Steps("a", 1));
  EXPECT_FALSE(h.IsValid());
  EXPECT_TRUE(rec.log.empty());
}

TEST_F(RoutineTest, WaitUntilChecksFromTheNextFrame) {
  bool flag = true;
  int resumedAt = 0;
  // A coroutine made from a lambda reaches its captures through the lambda object, so that object
  // is kept in a named local for as long as the routine runs.
  auto body = [&]() -> Routine {
    co_await WaitUntil{[&] { return flag; }};
    resumedAt = static_cast<int>(World::Current().FrameCount());
  };
  rec.StartRoutine(body());
  EXPECT_EQ(resumedAt, 0);
  world.Step();
  EXPECT_EQ(resumedAt, 1);
}

TEST_F(RoutineTest, ARoutineCanStopItselfAndDestroyingTheObjectEndsIt) {
  auto self = [&]() -> Routine {
    co_await NextFrame{};
    // The routine is still executing when it is stopped, so it must not be destroyed on the spot.
    // It runs on to its next wait, logging "after-stop", and is not resumed from there.
    rec.StopAllRoutines();
    rec.log.push_back("after-stop");
    co_await NextFrame{};
    rec.log.push_back("never");
  };
  rec.StartRoutine(self());
  world.Step();
  world.Step();
  EXPECT_EQ(rec.log, (std::vector<std::string>{"after-stop"}));

  rec.StartRoutine(rec.Steps("z", 5));
  world.Destroy(object);
  world.Step();
  EXPECT_EQ(world.Routines().Count(), 0u);
}

}  // namespace
}  // namespace engine
