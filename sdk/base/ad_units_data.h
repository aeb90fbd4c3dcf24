#pragma once
// The per-app configuration of the native ad networks: a component on the SDK centre's object,
// filled from its template. The platform layer picks the production or the test set (Platform::
// GetAdUnitsData). Networks without an app id (Facebook, AppLovin, Huawei) answer "" for it.

#include "engine/core/component.h"
#include "sdk/base/ad_units_data_full.h"
#include "sdk/base/ad_units_data_short.h"

namespace Vemu {

class AdUnitsData : public engine::Component {
 public:
  AdUnitsDataFull m_admobAds;
  AdUnitsDataShort m_facebookAds;
  AdUnitsDataFull m_unityAds;
  AdUnitsDataShort m_appLovinAds;
  AdUnitsDataFull m_ironSource;

  [[nodiscard]] const IAdUnitsData* GetAdmob() const { return &m_admobAds; }
  [[nodiscard]] const IAdUnitsData* GetFacebook() const { return &m_facebookAds; }
  [[nodiscard]] const IAdUnitsData* GetUnityAds() const { return &m_unityAds; }
  // None on this platform.
  [[nodiscard]] virtual const IAdUnitsData* GetHuAds() const { return nullptr; }
  [[nodiscard]] const IAdUnitsData* GetAppLovin() const { return &m_appLovinAds; }
  [[nodiscard]] const IAdUnitsData* GetIronSource() const { return &m_ironSource; }

  // Sets every network's configuration, given for networks 3, 4, 5, 7, 6 and 8 in that order;
  // this class has no Huawei configuration and ignores that one.
  virtual void SetDummyData(const AdUnitsDataFull& _admob, const AdUnitsDataShort& _facebook,
                            const AdUnitsDataFull& _unityAds, const AdUnitsDataShort& _appLovin,
                            const AdUnitsDataShort& _huAds, const AdUnitsDataFull& _ironSource);

  // Template fields: one record per network, named as the members above.
  void Load(const engine::FieldReader& fields) override;
};

// Registers the ad-unit configuration components under their class names, for templates.
void RegisterAdUnitsDataComponents();

}  // namespace Vemu
