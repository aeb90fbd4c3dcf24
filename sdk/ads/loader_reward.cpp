/*
 * Loads a rewarded ad in stages and shows it on the reward view. The video stage is hooked into
 * OnLoadedDone, so the base class learns that the ad is ready only after the video has arrived, or
 * at once when the creative names none.
 */
#include "sdk/ads/loader_reward.h"

#include "engine/core/log.h"
#include "sdk/ads/i_view_interstitial.h"
#include "sdk/base/i_on_client_ad_unit.h"

namespace Vemu {

LoaderReward::~LoaderReward() {
  if (IViewInterstitial* view = IViewInterstitial::_reward()) view->Destroy(this);
}

void LoaderReward::StartLoad() {
  // A reload must not offer the clip of the creative before it.
  m_videoClip.reset();
  if (ruleCrossData()._urlIcon().empty()) {
    Fail(kNoCreative, "eeeeee");
    return;
  }
  DownloadIconThenScreen();
}

void LoaderReward::OnLoadedDone() {
  if (ruleCrossData()._urlVideo().empty()) {
    LoaderAdUnit::OnLoadedDone();
    return;
  }
  DownloadVideo(ruleCrossData()._urlVideo(), [](LoaderAdUnit& _loader, VideoPtr _videoClip) {
    auto& self = static_cast<LoaderReward&>(_loader);
    if (!_videoClip) {
      self.Fail(kNoScreenOnly, "yyyy");
      return;
    }
    self.m_videoClip = std::move(_videoClip);
    // The base version is named on purpose: a plain OnLoadedDone would enter the override again
    // and start the same video download once more.
    self.LoaderAdUnit::OnLoadedDone();
  });
}

void LoaderReward::Show(int _time) {
  IViewInterstitial* view = IViewInterstitial::_reward();
  if (view == nullptr) {
    engine::Log::Warning("sdk", "house reward: no reward view");
    mi_onClientAdUnit.OnClosed();
    mi_onClientAdUnit.OnDestroy();
    return;
  }
  view->Show(this, &mi_onClientAdUnit, ruleCrossData()._urlClick(), _time);
}

void LoaderReward::OnDestroy() {
  m_videoClip.reset();
  if (IViewInterstitial* view = IViewInterstitial::_reward()) view->Destroy(this);
}

}  // namespace Vemu
