#pragma once
// The house rewarded ad: like the interstitial (icon, then picture; no icon fails with 100),
// then the creative's video from the video domain when it names one (none: 103); ready after
// that. Shown on the reward view, which counts down and rewards at its end. Main thread only.

#include "sdk/ads/loader_ad_unit.h"

namespace Vemu {

class LoaderReward final : public LoaderAdUnit {
 public:
  using LoaderAdUnit::LoaderAdUnit;
  ~LoaderReward() override;

  void Show(int _time) override;
  void Hide() override {}
  [[nodiscard]] VideoPtr GetVideoClip() const override { return m_videoClip; }

 protected:
  void StartLoad() override;
  void OnDestroy() override;
  void OnLoadedDone() override;

 private:
  VideoPtr m_videoClip;
};

}  // namespace Vemu
