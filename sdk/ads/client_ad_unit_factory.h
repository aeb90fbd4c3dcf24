#pragma once
// How an ad unit gets its client ad unit: none for an unknown network; the house loader of its
// type for the house networks (0, 1, 2, and always for the game top); the native bridge of its
// type and network for every other network. Tests put their own clients in place of both.
// Main thread only.

#include <functional>
#include <memory>

#include "sdk/base/e_ad_network_type.h"
#include "sdk/base/e_ad_unit_type.h"
#include "sdk/base/i_client_ad_unit.h"
#include "sdk/base/i_on_client_ad_unit.h"

namespace Vemu {

class ClientAdUnitFactory {
 public:
  using Maker = std::function<std::unique_ptr<IClientAdUnit>(
      EAdUnitType::E _eAdUnitType, EAdNetworkType::E _eAdNetworkType, IOnClientAdUnit& _sink)>;

  ClientAdUnitFactory() = delete;

  [[nodiscard]] static bool IsHouse(EAdUnitType::E _eAdUnitType, EAdNetworkType::E _eAdNetworkType);
  // Null when the network has no client (unknown network, no house loader yet).
  [[nodiscard]] static std::unique_ptr<IClientAdUnit> Make(EAdUnitType::E _eAdUnitType,
                                                           EAdNetworkType::E _eAdNetworkType,
                                                           IOnClientAdUnit& _sink);
  // Replaces every client made from now on (tests); empty restores the real ones.
  static void SetMaker(Maker _maker);
};

}  // namespace Vemu
