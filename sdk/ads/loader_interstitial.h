#pragma once
// The house interstitial: a creative needs an icon (else 100, even with a picture); the icon,
// then the full picture are downloaded. Show puts it on the interstitial view with the server's
// close delay, at most kMaxCloseDelay seconds. Main thread only.

#include "sdk/ads/loader_ad_unit.h"

namespace Vemu {

class LoaderInterstitial final : public LoaderAdUnit {
 public:
  // However long the server asks for, a child can close the ad after this many seconds.
  static constexpr int kMaxCloseDelay = 5;

  using LoaderAdUnit::LoaderAdUnit;
  ~LoaderInterstitial() override;

  void Show(int _time) override;
  void Hide() override {}

 protected:
  void StartLoad() override;
  void OnDestroy() override;
};

}  // namespace Vemu
