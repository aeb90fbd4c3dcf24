#pragma once
// The house rewarded ad: the interstitial's picture, icon and title with a count of the
// creative's seconds on the close button ("S", ..., "1"); at the end the ad unit is told the
// reward was earned, and then the cross appears and the view can be closed. Nothing here is
// invisible: a creative that cannot be drawn ends the request at once, unrewarded. The count is
// at most kMaxSeconds. Main thread only.

#include "sdk/ads/view_interstitial.h"

namespace Vemu {

class ViewReward final : public ViewInterstitial {
 public:
  static constexpr int kMaxSeconds = 30;

  void Init() override;

 protected:
  void OnCountdownEnd() override;
  [[nodiscard]] int CountFor(int _timeShow) const override;
};

}  // namespace Vemu
