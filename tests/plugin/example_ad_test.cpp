// The test ads of the native networks: every class name registered, one answer per Load on the
// ad's own thread, the fill rate and failure codes from the settings, the callback order of a
// shown banner, interstitial and rewarded ad, and the placeholder presenter hook.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/bridge/java_class_registry.h"
#include "engine/bridge/java_object.h"
#include "plugin/plugin.h"
#include "plugin/plugin_names.h"
#include "plugin/plugin_settings.h"
#include "plugin/test_ad_presenter.h"
#include "tests/support/proxy_recorder.h"

namespace plugin {
namespace {

using engine::JavaArgs;
using engine::JavaObject;

// Ads are created by class name through JavaObject, driven by method name and observed through two
// recorders: the proxy, which receives the callbacks, and RecordingPresenter, which receives the
// show and hide hooks. Callbacks arrive on the ad's thread, so a test waits for a count of entries
// before it compares them. Settings and presenter are process-wide: the fixture sets them up
// before a test and clears them afterwards. Dropping the last JavaObject joins the ad's thread,
// which lets a test prove that nothing more came.
class RecordingPresenter final : public TestAdPresenter {
 public:
  void ShowBanner(const TestAdView& v) override { Add("ShowBanner " + v.network); }
  void HideBanner(const TestAdView& v) override { Add("HideBanner " + v.network); }
  void ShowFullScreen(const TestAdView& v) override { Add("Show" + v.kind); }
  void HideFullScreen(const TestAdView& v) override { Add("Hide" + v.kind); }
  // Returns a copy made under the lock, so the caller can compare it while an ad's thread may
  // still be adding.
  std::vector<std::string> Events() {
    const std::lock_guard lock(m_mutex);
    return m_events;
  }
  // Returns at once if the count is already reached, and false after 10 s. More events than asked
  // for also satisfy it, so exact numbers have to be checked through Events().
  bool WaitFor(std::size_t count) {
    std::unique_lock lock(m_mutex);
    return m_added.wait_for(lock, std::chrono::seconds(10),
                            [&] { return m_events.size() >= count; });
  }

 private:
  // The event is added under the same mutex that the waiter's predicate holds, so a wake-up cannot
  // slip in between its check and its sleep.
  void Add(std::string e) {
    const std::lock_guard lock(m_mutex);
    m_events.push_back(std::move(e));
    m_added.notify_all();
  }
  std::mutex m_mutex;
  std::condition_variable m_added;
  std::vector<std::string> m_events;
};

// Ads are locals of a test body, so they are gone before TearDown clears the presenter and before
// the recorder they call is destroyed.
struct ExampleAdTest : ::testing::Test {
  kg_test::ProxyRecorder recorder{std::string(kOnClientAdUnitInterface)};

  // Registration runs again for each test in the same process, so it must bear being repeated. The
  // last step installs the 1 ms timings, without which the tests would wait for the default
  // delays.
  void SetUp() override {
    RegisterPluginClasses();
    PluginSettings::Reset();
    Configure([](TestAdSettings&) {});
  }
  void TearDown() override {
    PluginSettings::Reset();
    TestAdPresenter::Set(nullptr);
  }
  // Starts from fresh TestAdSettings, not from the previous call: a value set by an earlier
  // Configure is lost unless the new edit sets it again. The edit runs last and can override the 1
  // ms timings.
  template <class Edit>
  static void Configure(Edit edit, std::string_view network = {}) {
    TestAdSettings s;
    s.loadDelayMs = 1;
    s.showMs = 1;
    edit(s);
    PluginSettings::SetAds(s, network);
  }
  // The banner constructor takes a second argument after the callback proxy; the full-screen
  // classes take the proxy alone.
  JavaObject Banner(std::string_view network = "_ADMOB") {
    return JavaObject::Create(std::string(kBannerClassPrefix) + std::string(network),
                              {recorder.Ref(), 1});
  }
  JavaObject FullScreen(std::string_view prefix, std::string_view network = "_ADMOB") {
    return JavaObject::Create(std::string(prefix) + std::string(network), {recorder.Ref()});
  }
};

TEST_F(ExampleAdTest, EveryNetworkHasItsThreeClasses) {
  const engine::JavaClassRegistry& registry = engine::JavaClassRegistry::Instance();
  for (const std::string_view network : kNativeNetworks) {
    for (const std::string_view prefix :
         {kBannerClassPrefix, kInterstitialClassPrefix, kRewardClassPrefix}) {
      EXPECT_TRUE(registry.HasClass(std::string(prefix) + std::string(network)))
          << prefix << network;
    }
  }
  // The class name is a registered one, so it is the proxy's foreign interface that makes creation
  // fail.
  kg_test::ProxyRecorder wrong{"com.example.IOther"};
  EXPECT_FALSE(
      JavaObject::Create(std::string(kRewardClassPrefix) + "_ADMOB", {wrong.Ref()}).IsValid());
}

TEST_F(ExampleAdTest, LoadAnswersOnceOnTheAdsOwnThread) {
  const JavaObject banner = Banner();
  ASSERT_TRUE(banner.IsValid());
  banner.Call("Load", {std::string("unit-high"), 2});
  ASSERT_TRUE(recorder.WaitFor(1));
  EXPECT_EQ(recorder.Calls()[0].method, "OnLoaded");
  // A callback made directly inside Call would carry this thread's id.
  EXPECT_NE(recorder.Calls()[0].thread, std::this_thread::get_id());
}

// At a rate of 0.5 the outcome is a fixed alternation, not a random draw: loads 1 and 3 fail,
// loads 2 and 4 are filled.
TEST_F(ExampleAdTest, FillRateAndFailureCodesComeFromTheNetworksSettings) {
  Configure(
      [](TestAdSettings& s) {
        s.fillRate = 0.5f;
        s.failureCode = 2;
        s.failureMessage = "Network error.";
      },
      "_FACEBOOK");
  const JavaObject ad = FullScreen(kInterstitialClassPrefix, "_FACEBOOK");
  // Waits for answer i before the next load, because a load during loading is refused with a
  // failure of its own and would spoil the pattern.
  for (std::size_t i = 1; i <= 4; ++i) {
    ad.Call("Load", {std::string("unit"), 0});
    ASSERT_TRUE(recorder.WaitFor(i));
  }
  EXPECT_EQ(recorder.Methods(),
            (std::vector<std::string>{"OnFailedToLoad", "OnLoaded", "OnFailedToLoad", "OnLoaded"}));
  EXPECT_EQ(recorder.Calls()[0].args, (JavaArgs{2, std::string("Network error.")}));
}

TEST_F(ExampleAdTest, RefusedLoadsFailWithTheirCodes) {
  // 30 ms keeps the accepted load pending long enough for the next one to meet it; with 1 ms it
  // could already have been answered.
  Configure([](TestAdSettings& s) { s.loadDelayMs = 30; });
  const JavaObject ad = FullScreen(kRewardClassPrefix);
  ad.Call("Load", {std::string(""), 1});  // no ad unit id: invalid request
  ASSERT_TRUE(recorder.WaitFor(1));
  ad.Call("Load", {std::string("unit"), 1});
  ad.Call("Load", {std::string("unit"), 1});  // while loading: too frequently
  ASSERT_TRUE(recorder.WaitFor(3));
  const std::vector<kg_test::ProxyCall> calls = recorder.Calls();
  EXPECT_EQ(engine::JavaArg<int>(calls[0].args, 0), 1);
  EXPECT_EQ(calls[1].method, "OnFailedToLoad");
  EXPECT_EQ(engine::JavaArg<int>(calls[1].args, 0), 4);
  EXPECT_EQ(calls[2].method, "OnLoaded");  // the first load still answers, once
}

// Three presenter events but one OnShowing: showing again after Hide brings the banner back
// without a new report.
TEST_F(ExampleAdTest, BannerReportsOneShowingPerLoad) {
  auto presenter = std::make_shared<RecordingPresenter>();
  TestAdPresenter::Set(presenter);
  JavaObject banner = Banner("_APPLOVIN");
  banner.Call("Show");  // not loaded yet: ignored
  banner.Call("Load", {std::string("unit"), 0});
  ASSERT_TRUE(recorder.WaitFor(1));
  banner.Call("Show");
  banner.Call("Hide");
  banner.Call("Show");
  ASSERT_TRUE(recorder.WaitFor(2));
  // The first Show already brings the recorder to two calls, so the presenter must be awaited too
  // before the ad is dropped.
  ASSERT_TRUE(presenter->WaitFor(3));
  banner = JavaObject();  // joins the ad's thread: a second OnShowing would have come by now
  EXPECT_EQ(recorder.Methods(), (std::vector<std::string>{"OnLoaded", "OnShowing"}));
  EXPECT_EQ(presenter->Events(),
            (std::vector<std::string>{"ShowBanner _APPLOVIN", "HideBanner _APPLOVIN",
                                      "ShowBanner _APPLOVIN"}));
}

TEST_F(ExampleAdTest, FullScreenAdsCloseInTheirOrder) {
  struct Case {
    std::string_view prefix;
    // Decides whether a reward ad sends OnRewarded before OnClosed; the interstitial row has it
    // true and still expects no reward.
    bool watchedToEnd;
    bool click;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {kInterstitialClassPrefix, true, false, {"OnLoaded", "OnShowing", "OnClosed", "OnDestroy"}},
      {kRewardClassPrefix,
       true,
       true,
       {"OnLoaded", "OnShowing", "OnClicked", "OnRewarded", "OnClosed", "OnDestroy"}},
      {kRewardClassPrefix, false, false, {"OnLoaded", "OnShowing", "OnClosed", "OnDestroy"}},
  };
  for (const Case& c : cases) {
    // A new recorder per case keeps the callbacks apart. It is declared before the ad so that it
    // outlives the ad's thread.
    kg_test::ProxyRecorder r{std::string(kOnClientAdUnitInterface)};
    Configure([&c](TestAdSettings& s) {
      s.watchedToEnd = c.watchedToEnd;
      s.clickOnShow = c.click;
    });
    const JavaObject ad = JavaObject::Create(std::string(c.prefix) + "_IRON_SOURCE", {r.Ref()});
    ad.Call("Load", {std::string("unit"), 2});
    ASSERT_TRUE(r.WaitFor(1));
    ad.Call("Show");
    ASSERT_TRUE(r.WaitFor(c.expected.size()));
    EXPECT_EQ(r.Methods(), c.expected) << c.prefix;
  }
}

TEST_F(ExampleAdTest, DestroyedAdCallsNothingBack) {
  // With 20 ms the load is still pending when Destroy arrives, so the test covers an answer that
  // was already on its way.
  Configure([](TestAdSettings& s) { s.loadDelayMs = 20; });
  JavaObject ad = FullScreen(kInterstitialClassPrefix, "_HUADS");
  ad.Call("Load", {std::string("unit"), 0});
  ad.Call("Destroy");
  ad.Call("Load", {std::string("unit"), 0});  // ignored
  ad = JavaObject();                          // joins the ad's thread after the load fell due
  EXPECT_TRUE(recorder.Calls().empty());
}

// The two switches for tests: a load that never answers, a full-screen ad that never closes.
TEST_F(ExampleAdTest, LoadsAndFullScreenAdsThatNeverEnd) {
  Configure([](TestAdSettings& s) { s.neverAnswerLoad = true; });
  JavaObject hanging = FullScreen(kRewardClassPrefix);
  hanging.Call("Load", {std::string("unit"), 0});
  // This also switches neverAnswerLoad off again, so the second ad can load. The first stays
  // silent because it took its settings before its Load returned.
  Configure([](TestAdSettings& s) { s.neverCloseFullScreen = true; });
  JavaObject open = FullScreen(kInterstitialClassPrefix, "_UNITY_ADS");
  open.Call("Load", {std::string("unit"), 0});
  ASSERT_TRUE(recorder.WaitFor(1));
  open.Call("Show");
  ASSERT_TRUE(recorder.WaitFor(2));
  // Far longer than the 1 ms load and show times, so a close or a late answer would be recorded by
  // now.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(recorder.Methods(), (std::vector<std::string>{"OnLoaded", "OnShowing"}));
}

}  // namespace
}  // namespace plugin
