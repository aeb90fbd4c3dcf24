// The ad-unit bridge on the plug-in stand-in, reached by its Java class names: callbacks reach the
// ad unit on the main thread through the dispatcher, in order; none after the bridge has gone or
// from a plug-in object it destroyed; a destroyed object is made again at the next load, also from
// inside a callback; a missing plug-in class fails every load with code 6.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "sdk/base/umtd.h"
#include "sdk/net/client_ad_unit_type.h"

namespace Vemu {
namespace {

struct UnitRecorder final : IOnClientAdUnit {
  std::vector<std::string> calls;
  std::vector<std::thread::id> threads;
  std::function<void()> onLoaded;
  void Add(std::string _call) {
    calls.push_back(std::move(_call));
    threads.push_back(std::this_thread::get_id());
  }
  void OnLoaded() override {
    Add("OnLoaded");
    if (onLoaded) std::exchange(onLoaded, {})();
  }
  void OnFailedToLoad(int _code, const std::string&) override {
    Add("OnFailedToLoad " + std::to_string(_code));
  }
  void OnShowing() override { Add("OnShowing"); }
  void OnClicked() override { Add("OnClicked"); }
  void OnClosed() override { Add("OnClosed"); }
  void OnDestroy() override { Add("OnDestroy"); }
  void OnRewarded() override { Add("OnRewarded"); }
};

struct ClientAdUnitTypeTest : ::testing::Test {
  engine::World world;
  UMTD& dispatcher = world.CreateObject("UMTD").AddComponent<UMTD>();
  UnitRecorder unit;

  // Steps frames until `_count` calls have arrived or 10 s have passed (a limit for a broken
  // build, not a timing check).
  bool StepUntil(std::size_t _count) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (unit.calls.size() < _count) {
      if (std::chrono::steady_clock::now() > limit) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      world.Step();
    }
    return true;
  }
  void TearDown() override { dispatcher.Drain(); }
};

TEST_F(ClientAdUnitTypeTest, AFullScreenAdAnswersOnTheMainThreadInOrder) {
  EXPECT_EQ(ClientAdUnitType::ClassName(EAdUnitType::_REWARD, EAdNetworkType::_ADMOB),
            "com.rodozor.vemuplugin.exampleNetworks.ExampleReward_ADMOB");
  const auto bridge = ClientAdUnitType::CreateReward(unit, EAdNetworkType::_ADMOB);
  bridge->Load("test-admob-reward-high", 2);
  ASSERT_TRUE(StepUntil(1));
  bridge->Show(30);
  ASSERT_TRUE(StepUntil(5));
  EXPECT_EQ(unit.calls, (std::vector<std::string>{"OnLoaded", "OnShowing", "OnRewarded", "OnClosed",
                                                  "OnDestroy"}));
  for (const std::thread::id id : unit.threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(ClientAdUnitTypeTest, NothingArrivesAfterTheBridgeOrItsObjectHasGone) {
  {
    const auto bridge = ClientAdUnitType::CreateInterstitial(unit, EAdNetworkType::_ADMOB);
    bridge->Load("id", 0);
  }
  auto bridge = std::make_unique<ClientAdUnitType>(unit, EAdUnitType::_INTERSTITIAL,
                                                   EAdNetworkType::_UNITY_ADS);
  bridge->Load("id", 0);
  bridge->Destroy();
  EXPECT_FALSE(bridge->HasPluginObject());
  // A new object at the next load; only its answer arrives.
  bridge->Load("id", 1);
  EXPECT_TRUE(bridge->HasPluginObject());
  ASSERT_TRUE(StepUntil(1));
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  world.Step();
  EXPECT_EQ(unit.calls, (std::vector<std::string>{"OnLoaded"}));
}

TEST_F(ClientAdUnitTypeTest, DestroyedAndLoadedAgainFromInsideItsOwnCallback) {
  auto bridge =
      std::make_unique<ClientAdUnitType>(unit, EAdUnitType::_BANNER, EAdNetworkType::_ADMOB);
  unit.onLoaded = [&bridge] {
    bridge->Destroy();
    bridge->Load("id", 2);
  };
  bridge->Load("id", 1);
  ASSERT_TRUE(StepUntil(2));
  EXPECT_EQ(unit.calls, (std::vector<std::string>{"OnLoaded", "OnLoaded"}));
}

TEST_F(ClientAdUnitTypeTest, AMissingPluginClassFailsEveryLoadWithSix) {
  auto bridge =
      std::make_unique<ClientAdUnitType>(unit, EAdUnitType::_BANNER, EAdNetworkType::_GAME_OFFERS);
  EXPECT_FALSE(bridge->HasPluginObject());
  bridge->Load("id", 0);
  bridge->Load("id", 1);
  EXPECT_TRUE(unit.calls.empty());  // answered through the dispatcher, like a real answer
  ASSERT_TRUE(StepUntil(2));
  EXPECT_EQ(unit.calls, (std::vector<std::string>{"OnFailedToLoad 6", "OnFailedToLoad 6"}));
}

}  // namespace
}  // namespace Vemu
