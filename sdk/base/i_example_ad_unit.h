#pragma once
// An ad unit as its showing scenario drives it (through the scenario's ad unit loader): one ad of
// one type from one network. Load answers later through the scenario; Show returns the status
// after the call and shows only a ready ad. Main thread only.

#include "sdk/base/e_ad_unit_status.h"
#include "sdk/base/e_gravity.h"

namespace Vemu {

class RuleCrossData;

class IExampleAdUnit {
 public:
  IExampleAdUnit() = default;
  IExampleAdUnit(const IExampleAdUnit&) = delete;
  IExampleAdUnit& operator=(const IExampleAdUnit&) = delete;
  virtual ~IExampleAdUnit() = default;

  virtual void SetGravity(EGravity _eGravity) = 0;
  // _adUnitPrice: EAdUnitPrice; _ruleId: the rule's "U"; _ruleCrossData: the rule's creative, or
  // null for a native network.
  virtual void Load(int _adUnitPrice, int _ruleId, const RuleCrossData* _ruleCrossData) = 0;
  [[nodiscard]] virtual EAdUnitStatus _eAdUnitStatus() const = 0;
  // _time: seconds; returns the status after the call.
  virtual EAdUnitStatus Show(int _time) = 0;
  virtual void Hide() = 0;
  // Forgets a load in flight (its rule is no longer served): the unit is back to _NULL and the
  // load's answer, should it still come, is dropped.
  virtual void CancelLoad() = 0;
  // Banner and game top: hides and forgets the ad (status _NULL); the full-screen types keep it.
  virtual void Destroy() = 0;
};

}  // namespace Vemu
