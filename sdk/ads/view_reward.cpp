/*
 * Turns the interstitial into a rewarded ad: it takes the reward slot, counts up to 30 seconds and
 * reports the reward when the count ends.
 */
#include "sdk/ads/view_reward.h"

#include <algorithm>

#include "sdk/base/i_on_client_ad_unit.h"

namespace Vemu {

void ViewReward::Init() {
  Register(true);
}

int ViewReward::CountFor(int _timeShow) const {
  return std::clamp(_timeShow, 0, kMaxSeconds);
}

void ViewReward::OnCountdownEnd() {
  if (IOnClientAdUnit* unit = onClientAdUnit()) unit->OnRewarded();
}

}  // namespace Vemu
