// The main-thread dispatcher: actions from several threads all run in the next drain in their
// order, actions that queue actions run in the same drain, arrivals from other threads during a
// drain wait for the next (and cannot deadlock it), failing actions, routines, and registration.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "sdk/base/umtd.h"

namespace Vemu {
namespace {

struct UMTDTest : ::testing::Test {
  engine::World world;
  engine::GameObject& host = world.CreateObject("UMTD");
  UMTD& dispatcher = host.AddComponent<UMTD>();
  std::vector<int> ran;  // touched only by actions, on the main thread

  void TearDown() override { dispatcher.Drain(); }  // the queue is process-wide
};

TEST_F(UMTDTest, ActionsFromManyThreadsRunInTheNextDrainInTheirOrder) {
  constexpr int kThreads = 6;
  constexpr int kEach = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([this, t] {
      for (int i = 0; i < kEach; ++i) UMTD::Enqueue([this, t, i] { ran.push_back(t * kEach + i); });
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_TRUE(ran.empty());  // nothing runs before the frame
  world.Step();
  ASSERT_EQ(ran.size(), static_cast<std::size_t>(kThreads * kEach));
  std::vector<int> last(kThreads, -1);
  for (const int v : ran) {
    EXPECT_GT(v % kEach, last[v / kEach]) << "thread " << v / kEach << " out of order";
    last[v / kEach] = v % kEach;
  }
  EXPECT_EQ(UMTD::QueuedCount(), 0u);
}

TEST_F(UMTDTest, ActionsQueuedByTheDrainsActionsRunInTheSameDrainAfterThoseBefore) {
  UMTD::Enqueue([this] {
    ran.push_back(1);
    UMTD::Enqueue([this] {
      ran.push_back(4);
      UMTD::Enqueue([this] { ran.push_back(5); });
    });
  });
  UMTD::Enqueue([this] { ran.push_back(2); });
  UMTD::Enqueue([this] {
    // Another thread queues while this action runs, and the action waits for it: a drain that
    // held the queue's lock here would never return. That arrival waits for the next frame.
    std::thread other([this] { UMTD::Enqueue([this] { ran.push_back(6); }); });
    other.join();
    ran.push_back(3);
  });
  world.Step();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4, 5}));
  world.Step();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(UMTDTest, ArrivalsFromOtherThreadsDuringADrainWaitForTheNextFrame) {
  // Each action wakes a plug-in thread that queues the next one, as a plug-in that keeps queuing
  // would: a drain that took every arrival would never end.
  std::function<void(int)> chain = [&](int n) {
    ran.push_back(n);
    std::thread([&chain, n] { UMTD::Enqueue([&chain, n] { chain(n + 1); }); }).join();
  };
  UMTD::Enqueue([&chain] { chain(1); });
  UMTD::Enqueue([this] {
    ran.push_back(-1);
    UMTD::Enqueue([this] { ran.push_back(-2); });  // its own follow-up: this same drain
  });
  dispatcher.Drain();
  EXPECT_EQ(ran, (std::vector<int>{1, -1, -2}));
  EXPECT_EQ(UMTD::QueuedCount(), 1u);
  world.Step();
  EXPECT_EQ(ran, (std::vector<int>{1, -1, -2, 2}));
  UMTD::Enqueue([&chain] { chain = [](int) {}; });  // ends the chain at the next action
  dispatcher.Drain();
  dispatcher.Drain();
  EXPECT_EQ(UMTD::QueuedCount(), 0u);
}

TEST_F(UMTDTest, EnqueueAsyncReportsSuccessOrTheErrorAndTheDrainGoesOn) {
  std::future<bool> ok = UMTD::EnqueueAsync([this] { ran.push_back(1); });
  std::future<bool> failed = UMTD::EnqueueAsync([] { throw std::runtime_error("bad"); });
  UMTD::Enqueue([this] { ran.push_back(2); });
  UMTD::Enqueue([] { throw std::runtime_error("also bad"); });
  UMTD::Enqueue([this] { ran.push_back(3); });
  world.Step();
  EXPECT_TRUE(ok.get());
  EXPECT_THROW(failed.get(), std::runtime_error);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(UMTDTest, QueuedRoutineRunsItsFirstStepInTheDrainAndGoesOnLater) {
  UMTD::Enqueue([](std::vector<int>& out) -> engine::Routine {
    out.push_back(1);
    co_await engine::NextFrame{};
    out.push_back(2);
  }(ran));
  world.Step();
  EXPECT_EQ(ran, (std::vector<int>{1}));
  world.Step();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST(UMTDRegistrationTest, QueueOutlivesDispatchersAndOnlyTheRegisteredOneDrains) {
  int runs = 0;
  EXPECT_FALSE(UMTD::Exists());
  EXPECT_EQ(UMTD::Instance(), nullptr);
  UMTD::Enqueue([&runs] { ++runs; });  // no dispatcher yet: it waits

  engine::World world;
  UMTD& first = world.CreateObject("first").AddComponent<UMTD>();
  engine::GameObject& secondObject = world.CreateObject("second");
  secondObject.AddComponent<UMTD>();
  EXPECT_EQ(UMTD::Instance(), &first);
  world.Destroy(secondObject);
  world.Step();
  EXPECT_EQ(UMTD::Instance(), &first);  // the idle second one took nothing with it
  EXPECT_EQ(runs, 1);
  world.Destroy(first.Object());
  world.Step();
  EXPECT_FALSE(UMTD::Exists());
}

}  // namespace
}  // namespace Vemu
