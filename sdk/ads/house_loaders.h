#pragma once
// Makes the house loader of an ad unit: the SDK's own creative loader for (ad unit type,
// network), reporting to the given ad unit. Null for a native network or an unknown type (those
// go through the native bridge). Main thread only.

#include <memory>

#include "sdk/base/e_ad_unit_type.h"

namespace Vemu {

class IClientAdUnit;
class IOnClientAdUnit;

[[nodiscard]] std::unique_ptr<IClientAdUnit> MakeHouseLoader(EAdUnitType::E _eAdUnitType,
                                                             int _eAdNetworkType,
                                                             IOnClientAdUnit& _iOnClientAdUnit);

}  // namespace Vemu
