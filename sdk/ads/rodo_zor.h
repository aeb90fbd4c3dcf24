#pragma once
// The ads facade: the one place where the game and the SDK ask for ads. A component on the SDK
// centre's object, with the app's advertising settings from the centre's template. Every
// operation first checks whether its ad unit type is in use; a type that is not in use answers
// its caller at once, inside the call (an interstitial closes with _NOT_USED, a reward ends
// unearned, the game top finishes), and a type in use goes to the showing scenario of that type.
//
// Until a type's showing scenario exists, a request of that type is answered as for a type not in
// use, so that no caller ever waits for an answer that cannot come.
//
// Kids mode and the content rating of the template are a floor while m_isKidsModeFloor is set
// (the default): the configuration may switch kids mode on and lower the rating, never switch
// kids mode off or raise the rating above the template's.
//
// Slots: IRodoZor::_this(), IRodoZorGet::_thisGet() and Instance(), set by Init.
// Main thread only.

#include <functional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "sdk/ads/scenario_reward.h"
#include "sdk/base/e_ad_unit_status.h"
#include "sdk/base/e_gravity.h"
#include "sdk/base/i_rodo_zor_get.h"
#include "sdk/base/vemu_settings.h"
#include "sdk/seam/i_rodo_zor.h"

namespace Vemu {

class RodoZor final : public engine::Component, public IRodoZor, public IRodoZorGet {
 public:
  static constexpr int kRewardTimeNotUsed = 99;

  RodoZor() = default;
  ~RodoZor() override;

  [[nodiscard]] static RodoZor* Instance() { return mi_instance; }

  void Load(const engine::FieldReader& _fields) override;
  // Fills every slot with this component.
  void Init();
  // The template's settings as read (tests may set them before Init).
  void SetSettings(const VemuSettings& _settings);

  // IRodoZor.
  [[nodiscard]] std::string _rodoZorAccountId() const override;
  [[nodiscard]] std::string _rodoZorToken() const override;
  [[nodiscard]] bool _isKidsMode() const override { return m_isKidsMode; }
  [[nodiscard]] EStoreType _eStoreType() const override { return m_settings.me_storeType; }
  [[nodiscard]] EContentRating _eContentRating() const override { return me_contentRating; }
  void SetKidsMode(bool _isKidsMode) override;
  void BannerShow() override;
  void InterstitialShow(DL_OnBeforeShowing _onInterstitialBeforeShowing,
                        DL_OnInterstitialClosed _onInterstitialClosed) override;

  // The rest of the facade's operations.
  // The app's identity in its store: the configured one where it is long enough, else the app's
  // own identifier (the device record's package name).
  [[nodiscard]] std::string GetPackageName() const;
  void BannerFonColor(engine::Color _color);
  void BannerHide();
  void BannerSetGravity(EGravity _eGravity);
  // A fraction of the screen height; 0 while banners are off.
  [[nodiscard]] float BannerGetHeight() const;
  // Values of 0 and below are ignored.
  void InterstitialSetPeriodShow(int _periodShow);
  [[nodiscard]] int IsInterstitialReady() const;
  [[nodiscard]] int RewardGetTimeToShowing() const;
  [[nodiscard]] int RewardIsReady() const;
  void RewardShow(DL_OnRewardFinished _onRewardFinished, const std::string& _key,
                  const std::string& _value);
  // The same with the daily cap ignored.
  void RewardShowIgnore(DL_OnRewardFinished _onRewardFinished, const std::string& _key,
                        const std::string& _value);
  void GameTopShow(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) override;
  void GameTopHide() override;
  void GameTopSetGravity(EGravity _eGravity);
  // Held to the template's rating as the floor (see above).
  void SetContentRating(EContentRating _contentRating);

  // IRodoZorGet.
  [[nodiscard]] bool _isTesting() const override { return m_settings.m_isTesting; }
  [[nodiscard]] bool _isCrossPromotion() const override { return m_settings.m_isCrossPromotion; }
  [[nodiscard]] bool _isExchange() const override { return m_settings.m_isExchange; }
  [[nodiscard]] bool _isVemuAdvertising() const override { return m_settings.m_isVemuAdvertising; }
  [[nodiscard]] bool _isAdmob() const override { return m_settings.m_isAdmob; }
  [[nodiscard]] bool _isFacebook() const override { return m_settings.m_isFacebook; }
  [[nodiscard]] bool _isUnityAds() const override { return m_settings.m_isUnityAds; }
  [[nodiscard]] bool _isHuAds() const override { return m_settings.m_isHuAds; }
  [[nodiscard]] bool _isAppLovin() const override { return m_settings.m_isAppLovin; }
  [[nodiscard]] bool _isIronSource() const override { return m_settings.m_isIronSource; }
  [[nodiscard]] bool _isGameOffers() const override { return m_settings.m_isGameOffers; }
  [[nodiscard]] bool _bannerIsUse() const override { return m_settings.m_bannerIsUse; }
  [[nodiscard]] engine::Color _backgroungColor() const override { return m_backgroungColor; }
  [[nodiscard]] EGravity _eBannerGravity() const override { return me_bannerGravity; }
  [[nodiscard]] bool _interstitialIsUse() const override { return m_settings.m_interstitialIsUse; }
  [[nodiscard]] int _interstitialPeriodShow() const override { return m_interstitialPeriodShow; }
  [[nodiscard]] bool _rewardIsUse() const override { return m_settings.m_rewardIsUse; }
  [[nodiscard]] bool _gameTopIsUse() const override { return m_settings.m_gameTopIsUse; }

 private:
  void Reward(DL_OnRewardFinished _onRewardFinished, const std::string& _key,
              const std::string& _value, bool _isIgnore);

  static inline RodoZor* mi_instance = nullptr;

  VemuSettings m_settings;
  // What the server's configuration and the SDK may change at run time.
  bool m_isKidsMode = false;
  EContentRating me_contentRating = EContentRating::_CHILDREN;
  engine::Color m_backgroungColor;
  EGravity me_bannerGravity = EGravity::BOTTOM;
  int m_interstitialPeriodShow = 0;
};

}  // namespace Vemu
