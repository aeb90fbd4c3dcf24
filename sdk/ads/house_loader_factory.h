#pragma once
// Where an ad unit of a house network gets its client: the house creative loader of its type
// (banner, interstitial, reward for the networks 0, 1 and 2; the game top for 9), reporting to
// `_onClientAdUnit`. Null for a native network or a type without a house loader (the game list):
// the ad unit then fails every load of that network with kNoHouseLoader.
// Main thread only.

#include <memory>

#include "sdk/base/e_ad_network_type.h"
#include "sdk/base/e_ad_unit_type.h"
#include "sdk/base/i_client_ad_unit.h"
#include "sdk/base/i_on_client_ad_unit.h"

namespace Vemu {

// The load-failure code of a house unit without a loader (the loaders' own "no creative" code).
inline constexpr int kNoHouseLoader = 100;

[[nodiscard]] std::unique_ptr<IClientAdUnit> MakeHouseLoader(EAdUnitType::E _eAdUnitType,
                                                             EAdNetworkType::E _eAdNetworkType,
                                                             IOnClientAdUnit& _onClientAdUnit);

}  // namespace Vemu
