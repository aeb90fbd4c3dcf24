/*
 * Chooses the client behind an ad unit in a fixed order: an unknown network gets none, then a
 * maker set by SetMaker decides alone, then come the house loaders, then the native bridges by
 * type. The caller owns the client; the sink is passed by reference and stays the caller's.
 */
#include "sdk/ads/client_ad_unit_factory.h"

#include <utility>

#include "sdk/ads/house_loader_factory.h"
#include "sdk/net/client_ad_unit_type.h"

namespace Vemu {
namespace {

ClientAdUnitFactory::Maker& TestMaker() {
  static ClientAdUnitFactory::Maker maker;
  return maker;
}

}  // namespace

bool ClientAdUnitFactory::IsHouse(EAdUnitType::E _eAdUnitType, EAdNetworkType::E _eAdNetworkType) {
  // The type outweighs the network: a game top is a house ad whatever network it names.
  if (_eAdUnitType == EAdUnitType::_GAME_TOP) return true;
  return _eAdNetworkType == EAdNetworkType::_CROSS_PROMOTION ||
         _eAdNetworkType == EAdNetworkType::_EXCHANGE ||
         _eAdNetworkType == EAdNetworkType::_VEMU_ADVERTISING;
}

std::unique_ptr<IClientAdUnit> ClientAdUnitFactory::Make(EAdUnitType::E _eAdUnitType,
                                                         EAdNetworkType::E _eAdNetworkType,
                                                         IOnClientAdUnit& _sink) {
  if (_eAdNetworkType == EAdNetworkType::_ERROR) return nullptr;
  // A null from the maker is final; the real clients are not tried after it.
  if (const Maker& maker = TestMaker()) return maker(_eAdUnitType, _eAdNetworkType, _sink);
  if (IsHouse(_eAdUnitType, _eAdNetworkType)) {
    return MakeHouseLoader(_eAdUnitType, _eAdNetworkType, _sink);
  }
  switch (_eAdUnitType) {
    case EAdUnitType::_BANNER:
      return ClientAdUnitType::CreateBanner(_sink, _eAdNetworkType);
    case EAdUnitType::_INTERSTITIAL:
      return ClientAdUnitType::CreateInterstitial(_sink, _eAdNetworkType);
    case EAdUnitType::_REWARD:
      return ClientAdUnitType::CreateReward(_sink, _eAdNetworkType);
    // Native bridges are made for three types only; for others ExampleAdUnit gets null and reports
    // a failed load.
    default:
      return nullptr;
  }
}

void ClientAdUnitFactory::SetMaker(Maker _maker) {
  TestMaker() = std::move(_maker);
}

}  // namespace Vemu
