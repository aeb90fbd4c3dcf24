#pragma once
// The ad-unit configuration of each platform. Android adds the Huawei network; the dummy classes
// add nothing and hold the networks' test ad unit ids (the platform layer picks them in test
// builds).

#include "sdk/base/ad_units_data.h"

namespace Vemu {

class AdUnitsAndroid : public AdUnitsData {
 public:
  AdUnitsDataShort m_huaweiAds;

  [[nodiscard]] const IAdUnitsData* GetHuAds() const override { return &m_huaweiAds; }
  void SetDummyData(const AdUnitsDataFull& _admob, const AdUnitsDataShort& _facebook,
                    const AdUnitsDataFull& _unityAds, const AdUnitsDataShort& _appLovin,
                    const AdUnitsDataShort& _huAds, const AdUnitsDataFull& _ironSource) override;
  void Load(const engine::FieldReader& fields) override;
};

class AdUnitsiOS : public AdUnitsData {};
class AdUnitsDummyAndroid : public AdUnitsAndroid {};
class AdUnitsDummyiOS : public AdUnitsiOS {};

}  // namespace Vemu
