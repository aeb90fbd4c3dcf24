/*
 * Takes ad requests from the game and the SDK and passes them to the scenario of the matching ad
 * type. Settings come in through Load or SetSettings, and Init then publishes the component in
 * three slots through which others find it. The settings stay as they were read, while separate
 * members hold the values that may change at run time; the kids-mode and rating limits compare the
 * two. Scenarios are looked up at each call, so they may appear later than this object. Requests
 * that carry a finish callback are answered inside the call when nothing can serve them.
 */
#include "sdk/ads/rodo_zor.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "sdk/ads/game_top_driver.h"
#include "sdk/ads/game_top_list.h"
#include "sdk/ads/scenario_banner.h"
#include "sdk/ads/scenario_game_top.h"
#include "sdk/ads/scenario_interstitial.h"
#include "sdk/base/i_view_game_top.h"
#include "sdk/base/i_vsdk.h"
#include "sdk/net/dev_info.h"

namespace Vemu {
namespace {

// The app's own identifier: the device record's package name, else the build's identifier.
std::string OwnIdentifier(const VemuSettings& _settings) {
  if (const IDevInfo* info = DevInfo::_this()) {
    std::string name = info->PACKAGE_NAME();
    if (!name.empty()) return name;
  }
  return _settings.m_applicationIdentifier;
}

}  // namespace

// A newer component may have taken the slots through its own Init. Each slot is therefore cleared
// only while it still points here, so destroying the old component doesn't unhook the new one.
RodoZor::~RodoZor() {
  if (mi_instance == this) {
    mi_instance = nullptr;
    if (IRodoZor::_this() == this) IRodoZor::Set_this(nullptr);
    if (IRodoZorGet::_thisGet() == this) IRodoZorGet::Set_thisGet(nullptr);
  }
}

void RodoZor::Load(const engine::FieldReader& _fields) {
  // Starts from the current settings, so whatever ReadRodoZor leaves untouched keeps its present
  // value.
  VemuSettings settings = VemuSettings::Current();
  VemuSettings::ReadRodoZor(_fields, settings);
  SetSettings(settings);
}

// Resets both the settings and the run-time copies, so a second call discards what SetKidsMode,
// SetContentRating, BannerSetGravity and the other setters changed since the first.
void RodoZor::SetSettings(const VemuSettings& _settings) {
  m_settings = _settings;
  m_isKidsMode = _settings.m_isKidsMode;
  me_contentRating = _settings.me_contentRating;
  m_backgroungColor = _settings.m_backgroungColor;
  me_bannerGravity = _settings.me_bannerGravity;
  m_interstitialPeriodShow = _settings.m_interstitialPeriodShow;
}

void RodoZor::SetKidsMode(bool _isKidsMode) {
  // The floor holds only if the template itself has kids mode on; with it off there, the mode can
  // be switched both ways.
  if (!_isKidsMode && m_settings.m_isKidsModeFloor && m_settings.m_isKidsMode) {
    engine::Log::Info("sdk", "ads: kids mode stays on (the app's floor)");
    return;
  }
  const bool wasKidsMode = std::exchange(m_isKidsMode, _isKidsMode);
  // The banner is told only on the change from off to on. Repeating true sends nothing, and
  // switching off sends nothing either.
  if (_isKidsMode && !wasKidsMode) {
    if (ScenarioBanner* banner = ScenarioBanner::_this()) banner->OnKidsMode(true);
  }
}

void RodoZor::SetContentRating(EContentRating _contentRating) {
  // A rating above the template's is lowered to it, not refused, so the call still sets a value.
  // The comparison relies on the order of the enum's values: a higher rating must have a larger
  // value.
  if (m_settings.m_isKidsModeFloor && _contentRating > m_settings.me_contentRating) {
    _contentRating = m_settings.me_contentRating;
  }
  me_contentRating = _contentRating;
}

void RodoZor::Init() {
  mi_instance = this;
  IRodoZor::Set_this(this);
  IRodoZorGet::Set_thisGet(this);
}

std::string RodoZor::_rodoZorAccountId() const {
  return m_settings.m_rodoZorAccountId;
}

std::string RodoZor::_rodoZorToken() const {
  return m_settings.m_rodoZorToken;
}

// The length check applies to Google Play and Amazon only: a name such as "a.bcd", with five
// characters, gives way to the app's own identifier. The Huawei and Apple ids are returned as
// configured, even when empty. A store type outside the four cases ends at the last return.
std::string RodoZor::GetPackageName() const {
  constexpr std::size_t kShortest = 6;  // five characters or fewer are not a package name
  switch (m_settings.me_storeType) {
    case EStoreType::_GOOGLE_PLAY:
      return m_settings.m_GooglePlay_PackageName.size() >= kShortest
                 ? m_settings.m_GooglePlay_PackageName
                 : OwnIdentifier(m_settings);
    case EStoreType::_HUAWEI:
      return m_settings.m_Huawei_AppID;
    case EStoreType::_APPLE:
      return m_settings.m_Apple_AppID;
    case EStoreType::_AMAZON:
      return m_settings.m_Amazon_PackageName.size() >= kShortest ? m_settings.m_Amazon_PackageName
                                                                 : OwnIdentifier(m_settings);
  }
  return OwnIdentifier(m_settings);
}

void RodoZor::BannerFonColor(engine::Color _color) {
  m_backgroungColor = _color;
  // The banner band takes the colour here once the ad views exist.
}

void RodoZor::BannerShow() {
  if (!_bannerIsUse()) return;
  if (ScenarioBanner* banner = ScenarioBanner::_this()) banner->Show();
}

void RodoZor::BannerHide() {
  if (!_bannerIsUse()) return;
  if (ScenarioBanner* banner = ScenarioBanner::_this()) banner->Hide();
}

void RodoZor::BannerSetGravity(EGravity _eGravity) {
  // Stored before the use check, so the value is kept even while banners are off, and before
  // SetGravity, which gets no argument and so can't be told the new value directly.
  me_bannerGravity = _eGravity;
  if (!_bannerIsUse()) return;
  if (ScenarioBanner* banner = ScenarioBanner::_this()) banner->SetGravity();
}

float RodoZor::BannerGetHeight() const {
  if (!_bannerIsUse()) return 0.0f;
  IVSDK* core = IVSDK::_this();
  if (core == nullptr) return 0.0f;
  // Both parts are fractions of the screen height, and the extra part depends on the gravity: 0.07
  // plus 0.02 gives 0.09. The sum can therefore change after BannerSetGravity.
  return core->BannerGetHeight() + core->BannerGetHeightExtra(static_cast<int>(me_bannerGravity));
}

void RodoZor::InterstitialSetPeriodShow(int _periodShow) {
  if (_periodShow > 0) m_interstitialPeriodShow = _periodShow;
}

int RodoZor::IsInterstitialReady() const {
  const ScenarioInterstitial* scenario = ScenarioInterstitial::_this();
  if (!_interstitialIsUse() || scenario == nullptr) {
    return static_cast<int>(EAdUnitStatus::_NOT_USED);
  }
  return static_cast<int>(scenario->IsReady());
}

void RodoZor::InterstitialShow(DL_OnBeforeShowing _onInterstitialBeforeShowing,
                               DL_OnInterstitialClosed _onInterstitialClosed) {
  ScenarioInterstitial* scenario = ScenarioInterstitial::_this();
  if (!_interstitialIsUse() || scenario == nullptr) {
    (void)_onInterstitialBeforeShowing;  // nothing covers the game: never called
    if (_onInterstitialClosed) {
      _onInterstitialClosed(static_cast<std::int32_t>(EAdUnitStatus::_NOT_USED));
    }
    return;
  }
  scenario->Show(std::move(_onInterstitialBeforeShowing), std::move(_onInterstitialClosed));
}

int RodoZor::RewardGetTimeToShowing() const {
  const ScenarioReward* scenario = ScenarioReward::_this();
  if (!_rewardIsUse() || scenario == nullptr) return kRewardTimeNotUsed;
  return scenario->RewardGetTimeToShowing();
}

int RodoZor::RewardIsReady() const {
  const ScenarioReward* scenario = ScenarioReward::_this();
  if (!_rewardIsUse() || scenario == nullptr) return static_cast<int>(EAdUnitStatus::_NOT_USED);
  return static_cast<int>(scenario->IsReady());
}

void RodoZor::RewardShow(DL_OnRewardFinished _onRewardFinished, const std::string& _key,
                         const std::string& _value) {
  Reward(std::move(_onRewardFinished), _key, _value, false);
}

void RodoZor::RewardShowIgnore(DL_OnRewardFinished _onRewardFinished, const std::string& _key,
                               const std::string& _value) {
  Reward(std::move(_onRewardFinished), _key, _value, true);
}

// Shared by RewardShow and RewardShowIgnore, which differ only in _isIgnore. When the request
// can't be served, the callback gets false with its own key and value, so the caller can tell
// which request ended.
void RodoZor::Reward(DL_OnRewardFinished _onRewardFinished, const std::string& _key,
                     const std::string& _value, bool _isIgnore) {
  ScenarioReward* scenario = ScenarioReward::_this();
  if (!_rewardIsUse() || scenario == nullptr) {
    if (_onRewardFinished) _onRewardFinished(false, _key, _value);
    return;
  }
  scenario->Show(std::move(_onRewardFinished), _isIgnore, _key, _value);
}

// Takes one of three ways: finish at once when the type is off, the driver when the scenario is
// missing or has no rules, else the scenario. On the last way the shared game list is refilled
// before Show, so it is complete when the widget comes up.
void RodoZor::GameTopShow(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) {
  if (!_gameTopIsUse()) {
    if (_onFinish) _onFinish();
    return;
  }
  ScenarioGameTop* scenario = ScenarioGameTop::_this();
  if (scenario == nullptr || scenario->RuleCount() == 0) {
    // No game list from a server yet (first start, offline): the game top's own driver serves the
    // stored or bundled list, so the widget works without a network.
    GameTopDriver::Instance().Show(std::move(_onBeforeShowing), std::move(_onFinish));
    return;
  }
  // The game list shows copies of the scenario's games, as they are now.
  GameTopList& list = GameTopList::Current();
  // Emptied first, as the list is shared and would otherwise keep the games of the previous show
  // and grow with each one.
  list = GameTopList();
  for (const std::shared_ptr<ARule>& rule : *scenario->GetARules()) {
    // Null rules and rules without cross data are skipped: five rules with one of each leave three
    // games.
    if (const RuleCrossData* game = rule != nullptr ? rule->GetRuleCrossData() : nullptr) {
      list.ml_games.push_back(*game);
    }
  }
  // Copied here because the next line moves the callback away; in the other order the list would
  // be given a moved-from one.
  list.mDL_onBeforeShowing = _onBeforeShowing;
  scenario->Show(std::move(_onBeforeShowing), std::move(_onFinish));
}

void RodoZor::GameTopHide() {
  if (!_gameTopIsUse()) return;
  if (ScenarioGameTop* scenario = ScenarioGameTop::_this()) scenario->Hide();
  // GameTopShow may have used either the scenario or the driver and doesn't record which, so both
  // are told to hide.
  GameTopDriver::Instance().Hide();
}

// Unlike the banner's gravity, this one isn't stored here: a call made while the game top is off,
// or before a scenario or view exists, leaves nothing to apply later.
void RodoZor::GameTopSetGravity(EGravity _eGravity) {
  if (!_gameTopIsUse()) return;
  if (ScenarioGameTop* scenario = ScenarioGameTop::_this()) scenario->SetGravity(_eGravity);
  if (IViewGameTop* view = IViewGameTop::_this()) view->SetGravity(_eGravity);
}

}  // namespace Vemu
