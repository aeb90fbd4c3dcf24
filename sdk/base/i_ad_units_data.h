#pragma once
// One native network's configuration: its app id and, per ad unit type, its three ad unit ids
// by price level (index 0 low, 1 medium, 2 high).

#include <array>
#include <string>

#include "sdk/base/e_ad_unit_type.h"

namespace Vemu {

using AdUnitIds = std::array<std::string, 3>;

class IAdUnitsData {
 public:
  IAdUnitsData() = default;
  IAdUnitsData(const IAdUnitsData&) = default;
  IAdUnitsData& operator=(const IAdUnitsData&) = default;
  virtual ~IAdUnitsData() = default;

  [[nodiscard]] virtual std::string GetAppId() const = 0;
  // Banner, interstitial and reward give their three ids; any other type three empty ones.
  [[nodiscard]] virtual AdUnitIds GetUnitType(EAdUnitType::E _eAdUnitType) const = 0;
};

}  // namespace Vemu
