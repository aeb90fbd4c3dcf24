#include "sdk/ads/rodo_zor.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "sdk/ads/game_top_driver.h"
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

// The showing scenarios of each type take over here once they exist; until then a request of a
// type in use is answered as one of a type not in use (see the header).
constexpr bool kScenariosBuilt = false;

}  // namespace

RodoZor::~RodoZor() {
  if (mi_instance == this) {
    mi_instance = nullptr;
    if (IRodoZor::_this() == this) IRodoZor::Set_this(nullptr);
    if (IRodoZorGet::_thisGet() == this) IRodoZorGet::Set_thisGet(nullptr);
  }
}

void RodoZor::Load(const engine::FieldReader& _fields) {
  VemuSettings settings = VemuSettings::Current();
  VemuSettings::ReadRodoZor(_fields, settings);
  SetSettings(settings);
}

void RodoZor::SetSettings(const VemuSettings& _settings) {
  m_settings = _settings;
  m_isKidsMode = _settings.m_isKidsMode;
  me_contentRating = _settings.me_contentRating;
  m_backgroungColor = _settings.m_backgroungColor;
  me_bannerGravity = _settings.me_bannerGravity;
  m_interstitialPeriodShow = _settings.m_interstitialPeriodShow;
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
  if (!_bannerIsUse() || !kScenariosBuilt) return;
  // The banner scenario's Show.
}

void RodoZor::BannerHide() {
  if (!_bannerIsUse() || !kScenariosBuilt) return;
  // The banner scenario's Hide.
}

void RodoZor::BannerSetGravity(EGravity _eGravity) {
  me_bannerGravity = _eGravity;
  if (!_bannerIsUse() || !kScenariosBuilt) return;
  // The banner scenario's SetGravity, which moves every banner unit and the banner view.
}

float RodoZor::BannerGetHeight() const {
  if (!_bannerIsUse()) return 0.0f;
  IVSDK* core = IVSDK::_this();
  if (core == nullptr) return 0.0f;
  return core->BannerGetHeight() + core->BannerGetHeightExtra(static_cast<int>(me_bannerGravity));
}

void RodoZor::InterstitialSetPeriodShow(int _periodShow) {
  if (_periodShow > 0) m_interstitialPeriodShow = _periodShow;
}

int RodoZor::IsInterstitialReady() const {
  if (!_interstitialIsUse() || !kScenariosBuilt) {
    return static_cast<int>(EAdUnitStatus::_NOT_USED);
  }
  return static_cast<int>(EAdUnitStatus::_NULL);  // the scenario's current unit
}

void RodoZor::InterstitialShow(DL_OnBeforeShowing _onInterstitialBeforeShowing,
                               DL_OnInterstitialClosed _onInterstitialClosed) {
  if (!_interstitialIsUse() || !kScenariosBuilt) {
    (void)_onInterstitialBeforeShowing;  // nothing covers the game: never called
    if (_onInterstitialClosed) {
      _onInterstitialClosed(static_cast<std::int32_t>(EAdUnitStatus::_NOT_USED));
    }
    return;
  }
  // The interstitial scenario's Show with both callbacks.
}

int RodoZor::RewardGetTimeToShowing() const {
  if (!_rewardIsUse() || !kScenariosBuilt) return kRewardTimeNotUsed;
  return 0;  // the reward scenario's seconds to wait, never below 0
}

int RodoZor::RewardIsReady() const {
  if (!_rewardIsUse() || !kScenariosBuilt) return static_cast<int>(EAdUnitStatus::_NOT_USED);
  return static_cast<int>(EAdUnitStatus::_NULL);  // the scenario's current unit
}

void RodoZor::RewardShow(DL_OnRewardFinished _onRewardFinished, const std::string& _key,
                         const std::string& _value) {
  Reward(std::move(_onRewardFinished), _key, _value, false);
}

void RodoZor::RewardShowIgnore(DL_OnRewardFinished _onRewardFinished, const std::string& _key,
                               const std::string& _value) {
  Reward(std::move(_onRewardFinished), _key, _value, true);
}

void RodoZor::Reward(DL_OnRewardFinished _onRewardFinished, const std::string& _key,
                     const std::string& _value, bool _isIgnore) {
  if (!_rewardIsUse() || !kScenariosBuilt) {
    if (_onRewardFinished) _onRewardFinished(false, _key, _value);
    return;
  }
  (void)_isIgnore;  // the reward scenario's Show, with the daily cap ignored when set
}

void RodoZor::GameTopShow(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) {
  if (!_gameTopIsUse()) {
    if (_onFinish) _onFinish();
    return;
  }
  // Until the game-top scenario exists, the game top's own driver serves the stored or bundled
  // list, so the widget works offline.
  GameTopDriver::Instance().Show(std::move(_onBeforeShowing), std::move(_onFinish));
}

void RodoZor::GameTopHide() {
  if (!_gameTopIsUse()) return;
  GameTopDriver::Instance().Hide();
}

void RodoZor::GameTopSetGravity(EGravity _eGravity) {
  if (!_gameTopIsUse()) return;
  if (IViewGameTop* view = IViewGameTop::_this()) view->SetGravity(_eGravity);
}

}  // namespace Vemu
