/*
 * Chooses a loader class in two steps, first letting only the four listed networks through and
 * then matching the unit type, and hands the caller ownership of a loader that reports to the
 * given ad unit.
 */
#include "sdk/ads/house_loader_factory.h"

#include "sdk/ads/loader_banner.h"
#include "sdk/ads/loader_game_top.h"
#include "sdk/ads/loader_interstitial.h"
#include "sdk/ads/loader_reward.h"

namespace Vemu {

std::unique_ptr<IClientAdUnit> MakeHouseLoader(EAdUnitType::E _eAdUnitType,
                                               EAdNetworkType::E _eAdNetworkType,
                                               IOnClientAdUnit& _onClientAdUnit) {
  switch (_eAdNetworkType) {
    case EAdNetworkType::_CROSS_PROMOTION:
    case EAdNetworkType::_EXCHANGE:
    case EAdNetworkType::_VEMU_ADVERTISING:
    case EAdNetworkType::_GAME_OFFERS:
      // The network only decides whether there is a loader: _EXCHANGE with _REWARD gives the same
      // class as _CROSS_PROMOTION with _REWARD.
      break;
    default:
      return nullptr;
  }
  switch (_eAdUnitType) {
    case EAdUnitType::_BANNER:
      return std::make_unique<LoaderBanner>(_onClientAdUnit);
    case EAdUnitType::_INTERSTITIAL:
      return std::make_unique<LoaderInterstitial>(_onClientAdUnit);
    case EAdUnitType::_REWARD:
      return std::make_unique<LoaderReward>(_onClientAdUnit);
    case EAdUnitType::_GAME_TOP:
      return std::make_unique<LoaderGameTop>(_onClientAdUnit);
    default:
      return nullptr;
  }
}

}  // namespace Vemu
