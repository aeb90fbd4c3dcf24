#pragma once
// The configuration of a network that needs no app id: nine ad unit ids, three per ad unit type.
// Filled from the SDK centre's template.

#include <string>

#include "sdk/base/i_ad_units_data.h"

namespace engine {
class FieldReader;
}

namespace Vemu {

class AdUnitsDataShort : public IAdUnitsData {
 public:
  std::string m_bannerLow;
  std::string m_bannerMedium;
  std::string m_bannerHigh;
  std::string m_interstitialLow;
  std::string m_interstitialMedium;
  std::string m_interstitialHigh;
  std::string m_rewardLow;
  std::string m_rewardMedium;
  std::string m_rewardHigh;

  [[nodiscard]] std::string GetAppId() const override { return {}; }
  [[nodiscard]] AdUnitIds GetUnitType(EAdUnitType::E _eAdUnitType) const override;

  // Reads the nine ids (fields named as above); absent ones stay as they are.
  virtual void Load(const engine::FieldReader& _fields);
};

}  // namespace Vemu
