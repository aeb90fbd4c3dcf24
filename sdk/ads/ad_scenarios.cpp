/*
 * Owns the showing scenarios of the ad types in use and drives them from one routine. Create makes
 * those that are missing, Start runs a per-frame loop on a host component, and the loop calls Tick
 * whenever the clock's value has changed. Destroy stops the loop and drops the scenarios, after
 * which Create and Start can be used again.
 */
#include "sdk/ads/ad_scenarios.h"

#include <memory>

#include "engine/core/component.h"
#include "engine/routine/routine.h"
#include "sdk/ads/scenario_banner.h"
#include "sdk/ads/scenario_game_top.h"
#include "sdk/ads/scenario_interstitial.h"
#include "sdk/ads/scenario_reward.h"
#include "sdk/base/ad_clock.h"
#include "sdk/base/i_rodo_zor_get.h"
#include "sdk/base/sdk_slots.h"
#include "sdk/net/qurator.h"

namespace Vemu {
namespace {

struct Owned {
  std::unique_ptr<ScenarioBanner> banner;
  std::unique_ptr<ScenarioInterstitial> interstitial;
  std::unique_ptr<ScenarioReward> reward;
  std::unique_ptr<ScenarioGameTop> gameTop;
  engine::Component* host = nullptr;
  engine::RoutineHandle routine;
  // Clock value of the routine's last Tick. Destroy leaves it, so a loop restarted within the same
  // value waits for the next one.
  std::int64_t lastTick = 0;
};

Owned& Scenarios() {
  static Owned owned;
  return owned;
}

engine::Routine IECounting() {
  for (;;) {
    co_await engine::NextFrame{};
    const std::int64_t now = AdClock::Now();
    // Frames that read 100, 100, 101 tick once for 100 and once for 101.
    if (now != Scenarios().lastTick) {
      Scenarios().lastTick = now;
      AdScenarios::Tick(now);
    }
  }
}

}  // namespace

void AdScenarios::Create(const IRodoZorGet& _ads) {
  Owned& s = Scenarios();
  // A scenario that exists is kept with its state, so a repeated Create adds only types that have
  // come into use since.
  if (_ads._bannerIsUse() && !s.banner) s.banner = std::make_unique<ScenarioBanner>();
  if (_ads._interstitialIsUse() && !s.interstitial) {
    s.interstitial = std::make_unique<ScenarioInterstitial>();
  }
  if (_ads._rewardIsUse() && !s.reward) s.reward = std::make_unique<ScenarioReward>();
  if (_ads._gameTopIsUse() && !s.gameTop) s.gameTop = std::make_unique<ScenarioGameTop>();
  SdkSlots::Track(&Scenarios(), &AdScenarios::Destroy);
}

void AdScenarios::Start(engine::Component& _routineHost) {
  Owned& s = Scenarios();
  if (s.host != nullptr) return;
  s.host = &_routineHost;
  s.routine = _routineHost.StartRoutine(IECounting(), "AdScenarios");
}

void AdScenarios::Destroy() {
  Owned& s = Scenarios();
  SdkSlots::Forget(&Scenarios());
  // The host is not owned and must still exist here, because the routine is stopped through it.
  if (s.host != nullptr) s.host->StopRoutine(s.routine);
  s.host = nullptr;
  s.gameTop.reset();
  s.reward.reset();
  s.interstitial.reset();
  s.banner.reset();
}

void AdScenarios::Tick(std::int64_t _now) {
  Owned& s = Scenarios();
  // The curator may not exist, and a scenario is null when its type is not in use, hence the
  // checks.
  if (Qurator* qurator = Qurator::_this()) qurator->CheckNetworkInitTimeouts(_now);
  if (s.banner) s.banner->Tick(_now);
  if (s.interstitial) s.interstitial->Tick(_now);
  if (s.reward) s.reward->Tick(_now);
  if (s.gameTop) s.gameTop->Tick(_now);
}

}  // namespace Vemu
