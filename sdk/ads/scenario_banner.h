#pragma once
// The banner's showing scenario. The game asks once (Show) when its scene has faded in; from then
// on every banner that loads is shown at once, for its rule's show time, which the timer counts
// down while it is on screen and not paused; then the next rule's banner. Kids mode shows no
// banner and loads none (nothing is asked of a network for an ad that will never be seen);
// switching kids mode on hides a banner that is up. While a full-screen SDK view covers the game
// (SetPause) the banner is hidden, and one that loads meanwhile waits for the end of the pause.
// Main thread only.

#include "sdk/ads/scenario.h"
#include "sdk/base/e_gravity.h"
#include "sdk/base/i_scenario_banner.h"

namespace Vemu {

class ScenarioBanner final : public Scenario, public IScenarioBanner {
 public:
  ScenarioBanner();
  ~ScenarioBanner() override;

  [[nodiscard]] static ScenarioBanner* _this() { return mc_this; }

  void Show();
  void Hide();
  // Passes the facade's banner gravity to every unit.
  void SetGravity();
  // Kids mode switched on or off at run time.
  void OnKidsMode(bool _isKidsMode);

  // IScenarioBanner.
  [[nodiscard]] bool _isShowing() const override { return m_isShowing; }
  [[nodiscard]] bool _isPause() const override { return m_isPause; }
  void OnTimerFinish() override;
  void SetPause(bool _isPause) override;

  // IScenarioAdUnits.
  void OnAdUnitLoaded() override;

  [[nodiscard]] bool _isStartered() const { return m_isStartered; }

 protected:
  std::unique_ptr<ExampleAdUnit> CreateTemplateAdUnit(EAdNetworkType::E _eAdNetworkType,
                                                      ExampleAdUnit::AdUnitsId _adUnits) override;
  void RunLoadNext() override;

 private:
  // Shows the ready banner unless kids mode or the pause forbids it.
  void ShowReady();

  static inline ScenarioBanner* mc_this = nullptr;
  bool m_isStartered = false;
  bool m_isShowing = false;
  bool m_isPause = false;
};

}  // namespace Vemu
