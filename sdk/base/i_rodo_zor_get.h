#pragma once
// The ads facade's read-only settings that the rest of the SDK consults: which networks and ad
// unit types are in use, the banner's place and colour, the interstitial period. The facade sets
// the process-wide slot when it initialises; until then _thisGet() is null.
// Main thread only.

#include "engine/core/color.h"
#include "sdk/base/e_gravity.h"

namespace Vemu {

class IRodoZorGet {
 public:
  IRodoZorGet() = default;
  IRodoZorGet(const IRodoZorGet&) = delete;
  IRodoZorGet& operator=(const IRodoZorGet&) = delete;
  virtual ~IRodoZorGet() = default;

  [[nodiscard]] virtual bool _isTesting() const = 0;
  [[nodiscard]] virtual bool _isCrossPromotion() const = 0;
  [[nodiscard]] virtual bool _isExchange() const = 0;
  [[nodiscard]] virtual bool _isVemuAdvertising() const = 0;
  [[nodiscard]] virtual bool _isAdmob() const = 0;
  [[nodiscard]] virtual bool _isFacebook() const = 0;
  [[nodiscard]] virtual bool _isUnityAds() const = 0;
  [[nodiscard]] virtual bool _isHuAds() const = 0;
  [[nodiscard]] virtual bool _isAppLovin() const = 0;
  [[nodiscard]] virtual bool _isIronSource() const = 0;
  [[nodiscard]] virtual bool _isGameOffers() const = 0;
  [[nodiscard]] virtual bool _bannerIsUse() const = 0;
  [[nodiscard]] virtual engine::Color _backgroungColor() const = 0;
  [[nodiscard]] virtual EGravity _eBannerGravity() const = 0;
  [[nodiscard]] virtual bool _interstitialIsUse() const = 0;
  [[nodiscard]] virtual int _interstitialPeriodShow() const = 0;
  [[nodiscard]] virtual bool _rewardIsUse() const = 0;
  [[nodiscard]] virtual bool _gameTopIsUse() const = 0;

  [[nodiscard]] static IRodoZorGet* _thisGet() { return mi_thisGet; }
  static void Set_thisGet(IRodoZorGet* _rodoZorGet) { mi_thisGet = _rodoZorGet; }

 private:
  static inline IRodoZorGet* mi_thisGet = nullptr;
};

}  // namespace Vemu
