/*
 * Runs a house interstitial from its icon check through the downloads to the view that covers the
 * game. With no view, Show reports the end of the ad itself, so the requester still gets its
 * close.
 */
#include "sdk/ads/loader_interstitial.h"

#include <algorithm>

#include "engine/core/log.h"
#include "sdk/ads/i_view_interstitial.h"
#include "sdk/base/i_on_client_ad_unit.h"

namespace Vemu {

LoaderInterstitial::~LoaderInterstitial() {
  if (IViewInterstitial* view = IViewInterstitial::_interstitial()) view->Destroy(this);
}

void LoaderInterstitial::StartLoad() {
  if (ruleCrossData()._urlIcon().empty()) {
    Fail(kNoCreative, "eeeeee");
    return;
  }
  DownloadIconThenScreen();
}

void LoaderInterstitial::Show(int _time) {
  IViewInterstitial* view = IViewInterstitial::_interstitial();
  if (view == nullptr) {
    // Nothing can cover the game: the request ends at once instead of waiting for a close.
    engine::Log::Warning("sdk", "house interstitial: no interstitial view");
    mi_onClientAdUnit.OnClosed();
    mi_onClientAdUnit.OnDestroy();
    return;
  }
  // The delay is held to 0..kMaxCloseDelay: -3 becomes 0, 4 stays 4 and 30 becomes 5.
  view->Show(this, &mi_onClientAdUnit, ruleCrossData()._urlClick(),
             std::clamp(_time, 0, kMaxCloseDelay));
}

void LoaderInterstitial::OnDestroy() {
  if (IViewInterstitial* view = IViewInterstitial::_interstitial()) view->Destroy(this);
}

}  // namespace Vemu
