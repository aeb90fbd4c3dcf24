/*
 * Makes the ad views known to the engine's component registry by name, then sets up the
 * configuration slots of the ad units view and the house loader.
 */
#include "sdk/ads/ad_view_components.h"

#include "engine/resources/component_registry.h"
#include "sdk/ads/button_game_list_item.h"
#include "sdk/ads/game_top_list_item.h"
#include "sdk/ads/loader_ad_unit.h"
#include "sdk/ads/view_ad_units.h"
#include "sdk/ads/view_banner.h"
#include "sdk/ads/view_banner_fon.h"
#include "sdk/ads/view_game_list.h"
#include "sdk/ads/view_game_top.h"
#include "sdk/ads/view_interstitial.h"
#include "sdk/ads/view_reward.h"

namespace Vemu {

void RegisterAdViewComponents() {
  // The names are plain strings, so renaming a class does not change the name it is registered
  // under.
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  registry.Register<ViewGameTop>("ViewGameTop");
  registry.Register<ViewGameList>("ViewGameList");
  registry.Register<GameTopListItem>("GameTopListItem");
  registry.Register<ButtonGameListItem>("ButtonGameListItem");
  registry.Register<ViewInterstitial>("ViewInterstitial");
  registry.Register<ViewBanner>("ViewBanner");
  registry.Register<ViewBannerFon>("ViewBannerFon");
  registry.Register<ViewReward>("ViewReward");
  // Static calls that need no view instance, so they work before one has been made.
  ViewAdUnits::RegisterConfigSlot();
  LoaderAdUnit::RegisterConfigSlot();
}

}  // namespace Vemu
