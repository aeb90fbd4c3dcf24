/*
 * Makes the creative loader for a network given as a plain number, which must map to one of four
 * networks before the unit type selects the class; the caller owns the result.
 */
#include "sdk/ads/house_loaders.h"

#include "sdk/ads/loader_banner.h"
#include "sdk/ads/loader_game_top.h"
#include "sdk/ads/loader_interstitial.h"
#include "sdk/ads/loader_reward.h"
#include "sdk/base/e_ad_network_type.h"

namespace Vemu {

std::unique_ptr<IClientAdUnit> MakeHouseLoader(EAdUnitType::E _eAdUnitType, int _eAdNetworkType,
                                               IOnClientAdUnit& _iOnClientAdUnit) {
  // The number becomes an enum value first, so one that maps to none of the four cases ends in
  // null, whatever the unit type.
  switch (EAdNetworkType::GetName(_eAdNetworkType)) {
    case EAdNetworkType::_CROSS_PROMOTION:
    case EAdNetworkType::_EXCHANGE:
    case EAdNetworkType::_VEMU_ADVERTISING:
    case EAdNetworkType::_GAME_OFFERS:
      break;
    default:
      return nullptr;
  }
  switch (_eAdUnitType) {
    case EAdUnitType::_BANNER:
      return std::make_unique<LoaderBanner>(_iOnClientAdUnit);
    case EAdUnitType::_INTERSTITIAL:
      return std::make_unique<LoaderInterstitial>(_iOnClientAdUnit);
    case EAdUnitType::_REWARD:
      return std::make_unique<LoaderReward>(_iOnClientAdUnit);
    case EAdUnitType::_GAME_TOP:
      return std::make_unique<LoaderGameTop>(_iOnClientAdUnit);
    default:
      return nullptr;
  }
}

}  // namespace Vemu
