// Stand-ins for the services around the request layer, the curator and the timer: the ads facade,
// the SDK core, the scenarios, the ad views and loaders, the banner, and a request layer that only
// records what it was asked. Each registers itself in its slot while it lives.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/base/i_ad_unit_loader.h"
#include "sdk/base/i_loader_ad_unit.h"
#include "sdk/base/i_rodo_zor_get.h"
#include "sdk/base/i_scenario.h"
#include "sdk/base/i_scenario_banner.h"
#include "sdk/base/i_view_ad_units.h"
#include "sdk/base/i_vsdk.h"
#include "sdk/net/i_dev_info.h"
#include "sdk/net/i_net_request.h"
#include "sdk/net/net_request.h"
#include "sdk/net/qurator.h"
#include "sdk/seam/i_rodo_zor.h"

namespace kg_test {

using namespace Vemu;

// Device data as plain public fields. A getter returns the field's present value, so a test can
// change one between two calls. This fake takes no slot.
class FakeDevInfo final : public IDevInfo {
 public:
  std::string packageName = "com.example.kg";
  // A separate value from FakeRodoZor::storeType: changing one does not change the other.
  std::string storeType = "0";
  std::string gender = "O";
  int yob = 0;
  int clientType = 1;
  std::string clientId = "gaid-123";
  std::string osVersion = "14";
  std::string make = "Maker";
  std::string model = "M1";
  std::string bundleCode = "42";
  std::string language = "EN";
  int orientation = 3;
  int height = 720;
  int width = 1280;

  [[nodiscard]] std::string PACKAGE_NAME() const override { return packageName; }
  [[nodiscard]] std::string STORE_TYPE() const override { return storeType; }
  [[nodiscard]] std::string GENDER() const override { return gender; }
  [[nodiscard]] int YOB() const override { return yob; }
  [[nodiscard]] int CLIENT_TYPE() const override { return clientType; }
  [[nodiscard]] std::string CLIENT_ID() const override { return clientId; }
  [[nodiscard]] std::string OPERATING_SYSTEM_VERSION() const override { return osVersion; }
  [[nodiscard]] std::string MAKE() const override { return make; }
  [[nodiscard]] std::string MODEL() const override { return model; }
  [[nodiscard]] std::string BUNDLE_CODE() const override { return bundleCode; }
  [[nodiscard]] std::string DEVICE_LANGUAGE() const override { return language; }
  [[nodiscard]] int SCREEN_ORIENTATION() const override { return orientation; }
  [[nodiscard]] int SCREEN_HEIGHT() const override { return height; }
  [[nodiscard]] int SCREEN_WIDTH() const override { return width; }
};

// The ads facade: every flag public; registers both slots.
class FakeRodoZor final : public IRodoZor, public IRodoZorGet {
 public:
  std::string accountId = "acc-7";
  std::string token = "tok-9";
  bool kidsMode = false;
  EStoreType storeType = EStoreType::_GOOGLE_PLAY;
  EContentRating contentRating = EContentRating::_CHILDREN;
  bool testing = false;
  // All networks start switched on, so a test turns off just the one it is about. With facebook =
  // false, for example, the rules for network 4 are dropped when a scenario is built.
  bool crossPromotion = true, exchange = true, vemuAdvertising = true, admob = true,
       facebook = true, unityAds = true, huAds = true, appLovin = true, ironSource = true,
       gameOffers = true;
  // These decide which queues of an answer are kept: with rewardIsUse = false a queue with "A":2
  // is dropped during parsing.
  bool bannerIsUse = true, interstitialIsUse = true, rewardIsUse = true, gameTopIsUse = true;

  // One object serves two interfaces, and each has a slot of its own. Both must be set, since code
  // may reach the facade through either.
  FakeRodoZor() {
    IRodoZor::Set_this(this);
    IRodoZorGet::Set_thisGet(this);
  }
  void BannerShow() override {}
  // The finish callback runs before this call returns, as if the game top had been shown and
  // closed at once. The callback for before showing is ignored.
  void GameTopShow(DL_OnBeforeShowing, DL_OnDone _onFinish) override {
    if (_onFinish) _onFinish();
  }
  void GameTopHide() override {}
  void InterstitialShow(DL_OnBeforeShowing /*unused*/,
                        DL_OnInterstitialClosed _onInterstitialClosed) override {
    // Reports the closing inside the call, with 0 as its argument. An empty callback is skipped.
    if (_onInterstitialClosed) _onInterstitialClosed(0);
  }
  // Passes null to both slots whatever they hold, so no pointer to a dead object stays behind. It
  // also means that two of these should not be alive together: the first to go would empty the
  // slots for the other.
  ~FakeRodoZor() override {
    IRodoZor::Set_this(nullptr);
    IRodoZorGet::Set_thisGet(nullptr);
  }

  [[nodiscard]] std::string _rodoZorAccountId() const override { return accountId; }
  [[nodiscard]] std::string _rodoZorToken() const override { return token; }
  [[nodiscard]] bool _isKidsMode() const override { return kidsMode; }
  [[nodiscard]] EStoreType _eStoreType() const override { return storeType; }
  [[nodiscard]] EContentRating _eContentRating() const override { return contentRating; }
  // Writes the field that _isKidsMode reads, so a test can see in kidsMode whether an answer with
  // "K":1 was applied.
  void SetKidsMode(bool _isKidsMode) override { kidsMode = _isKidsMode; }

  [[nodiscard]] bool _isTesting() const override { return testing; }
  [[nodiscard]] bool _isCrossPromotion() const override { return crossPromotion; }
  [[nodiscard]] bool _isExchange() const override { return exchange; }
  [[nodiscard]] bool _isVemuAdvertising() const override { return vemuAdvertising; }
  [[nodiscard]] bool _isAdmob() const override { return admob; }
  [[nodiscard]] bool _isFacebook() const override { return facebook; }
  [[nodiscard]] bool _isUnityAds() const override { return unityAds; }
  [[nodiscard]] bool _isHuAds() const override { return huAds; }
  [[nodiscard]] bool _isAppLovin() const override { return appLovin; }
  [[nodiscard]] bool _isIronSource() const override { return ironSource; }
  [[nodiscard]] bool _isGameOffers() const override { return gameOffers; }
  [[nodiscard]] bool _bannerIsUse() const override { return bannerIsUse; }
  [[nodiscard]] engine::Color _backgroungColor() const override { return {}; }
  [[nodiscard]] EGravity _eBannerGravity() const override { return EGravity::BOTTOM; }
  [[nodiscard]] bool _interstitialIsUse() const override { return interstitialIsUse; }
  int interstitialPeriod = 0;
  [[nodiscard]] int _interstitialPeriodShow() const override { return interstitialPeriod; }
  [[nodiscard]] bool _rewardIsUse() const override { return rewardIsUse; }
  [[nodiscard]] bool _gameTopIsUse() const override { return gameTopIsUse; }
};

// The SDK core: records the networks asked for; answers the ones in `answerAtOnce` inside the
// call, as the core does for the house networks.
class FakeVSDK final : public IVSDK {
 public:
  // Keeps requests in order and with repeats. Comparing the whole vector therefore proves both the
  // order and that no network was asked twice.
  std::vector<int> asked;
  std::vector<int> contentRatings;
  // The key is the network's number, the value whether it accepts. A network missing from the map
  // stays unanswered until the test calls OnAddNetworkInit itself; {3, false} would be an
  // immediate refusal.
  std::map<int, bool> answerAtOnce;

  FakeVSDK() { IVSDK::Set_this(this); }
  ~FakeVSDK() override { IVSDK::Set_this(nullptr); }

  void ChangeOrientation(int) override {}
  void SetContentRating(int _contentRating) override { contentRatings.push_back(_contentRating); }
  void AddNetworkInit(int _eAdNetworkType) override;
  [[nodiscard]] float BannerGetHeight() override { return 0.0f; }
  [[nodiscard]] float BannerGetHeightExtra(int) override { return 0.0f; }
  void SharedLink(std::string_view, std::string_view) override {}
  void SharedImage(std::string_view, std::string_view, std::string_view) override {}
  void CheckPermissionCamera(DL_OnButtonResponce) override {}
  void AppQuit() override {}
};

// One scenario: keeps every list it was given and counts its loads.
class FakeScenario final : public IScenario {
 public:
  // The slot is chosen by the ad unit type, so one fake per type can live at the same time. Two
  // for the same type would compete for one slot.
  explicit FakeScenario(EAdUnitType::E _type) : type(_type) { IScenario::Set_this(type, this); }
  ~FakeScenario() override { IScenario::Set_this(type, nullptr); }

  // Appends instead of replacing, so a test can count the hand-overs as well as look at the newest
  // list.
  void SetScenario(std::vector<std::shared_ptr<ARule>> _rules) override {
    lists.push_back(std::move(_rules));
  }
  // Counts the request and does nothing else: no rule is tried and no loader is called.
  void RunLoadNextAdUnit() override { ++loads; }

  // The networks of the last list, in order.
  [[nodiscard]] std::vector<int> LastNetworks() const {
    // The result is empty both when no list has arrived and when the last list had no rules. Check
    // lists.size() where the difference matters.
    std::vector<int> networks;
    if (lists.empty()) return networks;
    for (const auto& rule : lists.back()) networks.push_back(rule->GetAdNetworkType());
    return networks;
  }

  EAdUnitType::E type;
  // One entry per SetScenario call, oldest first. The rules are held by shared pointer, so they
  // stay alive here for as long as the fake does.
  std::vector<std::vector<std::shared_ptr<ARule>>> lists;
  int loads = 0;
};

// Stands in for the views and the loader in one object. The overloads are told apart by their
// number of arguments: five sizes are the banner's and three the interstitial's, while one domain
// is for clicks and two are for image and video.
class FakeViews final : public IViewAdUnits, public ILoaderAdUnit {
 public:
  std::string domenUrlClick, domenUrlImage, domenUrlVideo;
  std::vector<float> bannerSizes, interSizes;

  FakeViews() {
    IViewAdUnits::Set_this(this);
    ILoaderAdUnit::Set_this(this);
  }
  ~FakeViews() override {
    IViewAdUnits::Set_this(nullptr);
    ILoaderAdUnit::Set_this(nullptr);
  }
  void SetUrlDomins(std::string_view _click) override {
    // An empty domain leaves the earlier one in place, so a field that is still empty means that
    // no domain has ever arrived.
    if (!_click.empty()) domenUrlClick = _click;
  }
  // Holds the sizes of the latest call, in argument order. An empty vector means the sizes were
  // not set at all, which is how a test sees that an answer was not applied.
  void Set(float a, float b, float c, float d, float e) override { bannerSizes = {a, b, c, d, e}; }
  void Set(float a, float b, float c) override { interSizes = {a, b, c}; }
  void SetUrlDomins(std::string_view _image, std::string_view _video) override {
    if (!_image.empty()) domenUrlImage = _image;
    if (!_video.empty()) domenUrlVideo = _video;
  }
};

// The banner scenario and its loader.
class FakeBanner final : public IScenarioBanner, public IAdUnitLoader {
 public:
  // Starts as a banner on screen and not paused; a test changes the fields to put the code under
  // test into another state.
  bool showing = true;
  bool paused = false;
  int showTime = 0;
  // Goes up by one per OnTimerFinish and is not reset by anything here.
  int finished = 0;

  // Registers the scenario side alone. The loader side goes into no slot here.
  FakeBanner() { IScenarioBanner::Set_this(this); }
  ~FakeBanner() override { IScenarioBanner::Set_this(nullptr); }
  [[nodiscard]] bool _isShowing() const override { return showing; }
  [[nodiscard]] bool _isPause() const override { return paused; }
  void OnTimerFinish() override { ++finished; }
  void SetPause(bool _isPause) override { paused = _isPause; }
  [[nodiscard]] int _showTime() const override { return showTime; }
  // The setter and the getter of the same name share showTime, so a value written by the code
  // under test can be read back by the test.
  void _showTime(int _value) override { showTime = _value; }
};

// A request layer that records the session reports and crash errors it is asked for.
class RecordingNet final : public INetRequest {
 public:
  // Owns copies of the texts. CrashError receives string views, which may point to temporaries
  // that are gone once the call returns.
  struct Crash {
    std::string className, methodName, code, message;
  };
  std::vector<int> sessionTimes;
  std::vector<Crash> crashes;

  // The slot is set through NetRequest, not through the interface this class derives from.
  RecordingNet() { NetRequest::Set_this(this); }
  ~RecordingNet() override { NetRequest::Set_this(nullptr); }

  void OnInstallRefferer(std::string_view) override {}
  // The receive callback is dropped, so no answer ever comes back from here. A test plays the
  // server itself by calling the curator's OnInit or OnScenarioGet with an answer text.
  void QuratorInit(DL_OnReceive, EAdUnitType::E, std::string_view, int) override {}
  void QuratorScenarioGet(DL_OnReceive, EAdUnitType::E, int) override {}
  void SendSessionTime(int _sessionTime) override { sessionTimes.push_back(_sessionTime); }
  void SendEventLoaded(EAdNetworkType::E, EAdUnitType::E, EAdUnitPrice, std::string_view) override {
  }
  void SendEventLoadFailed(EAdNetworkType::E, EAdUnitType::E, EAdUnitPrice, std::string_view,
                           int) override {}
  void SendEventShowing(EAdNetworkType::E, EAdUnitType::E, EAdUnitPrice, int,
                        std::string_view) override {}
  void SendEventShowingError(EAdNetworkType::E, int, std::string_view, EAdUnitType::E,
                             std::string_view) override {}
  void SendEventClick(EAdNetworkType::E, EAdUnitType::E, EAdUnitPrice, int,
                      std::string_view) override {}
  // The callback is not called here either, so whatever waits for the reward's answer has to be
  // driven by the test.
  void SendEventRewarded(DL_OnReceive, EAdNetworkType::E, EAdUnitPrice, int, std::string_view,
                         bool) override {}
  void SendRateAppResult(DL_OnReceive, int) override {}
  void CrashError(std::string_view c, std::string_view m, std::string_view code,
                  std::string_view message) override {
    crashes.push_back({std::string(c), std::string(m), std::string(code), std::string(message)});
  }
  // Warnings are not recorded, nor are the crash reports below. An empty crashes vector speaks for
  // CrashError alone.
  void CrashWarn(std::string_view, std::string_view, std::string_view, std::string_view) override {}
  void SendCrashReport(std::string_view, std::string_view) override {}
  void SetEventsUID(Dl_OnEvents, std::string_view) override {}
  void AddEvents(std::string_view, std::string_view, std::string_view, float) override {}
};

// Records the request first, so it is seen even when no answer follows. A network found in
// answerAtOnce then calls back into the curator before this returns, that is, in the middle of the
// curator's own call. With {3, true} set, asking for 3 reports it as accepted; asking for 4 just
// records it.
inline void FakeVSDK::AddNetworkInit(int _eAdNetworkType) {
  asked.push_back(_eAdNetworkType);
  const auto it = answerAtOnce.find(_eAdNetworkType);
  // Without a curator there is nobody to answer, and the request is recorded all the same.
  if (it != answerAtOnce.end() && Qurator::_this() != nullptr) {
    Qurator::_this()->OnAddNetworkInit(EAdNetworkType::GetName(_eAdNetworkType), it->second);
  }
}

}  // namespace kg_test
