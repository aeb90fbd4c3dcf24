#include "sdk/ads/house_loader_factory.h"

namespace Vemu {

std::unique_ptr<IClientAdUnit> MakeHouseLoader(EAdUnitType::E _eAdUnitType,
                                               EAdNetworkType::E _eAdNetworkType,
                                               IOnClientAdUnit& _onClientAdUnit) {
  (void)_eAdUnitType;
  (void)_eAdNetworkType;
  (void)_onClientAdUnit;
  return nullptr;
}

}  // namespace Vemu
