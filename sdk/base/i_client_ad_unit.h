#pragma once
// What an ad unit asks of its client ad unit: the object that really loads and draws an ad. The
// house loaders (the SDK's own networks) use the second Load and ignore the first; the native
// bridge uses the first and ignores the second. Every answer comes back later through
// IOnClientAdUnit. Main thread only.

#include <string_view>

#include "sdk/base/e_gravity.h"

namespace Vemu {

class RuleCrossData;

class IClientAdUnit {
 public:
  IClientAdUnit() = default;
  IClientAdUnit(const IClientAdUnit&) = delete;
  IClientAdUnit& operator=(const IClientAdUnit&) = delete;
  virtual ~IClientAdUnit() = default;

  virtual void SetGravity(EGravity _eGravity) = 0;
  // A native network's ad: the ad unit id of the price level, and the price level (EAdUnitPrice).
  virtual void Load(std::string_view _adUnitId, int _adUnitPrice) = 0;
  // A house network's creative (EAdNetworkType), copied by the loader; _ruleId is the rule's "U".
  virtual void Load(int _eAdNetworkType, const RuleCrossData& _ruleCrossData, int _ruleId) = 0;
  // _time: seconds (the interstitial's close delay, the reward's count); banners ignore it.
  virtual void Show(int _time) = 0;
  virtual void Hide() = 0;
  // Forgets the ad. Never called from inside one of this client's own callbacks.
  virtual void Destroy() = 0;
};

}  // namespace Vemu
