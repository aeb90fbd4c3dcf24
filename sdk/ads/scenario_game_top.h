#pragma once
// The game top's showing scenario (house game offers, kids mode only): it loads one game of its
// list, picked at random, and shows it when asked; rules are never removed and no new ones are
// asked for. Outside kids mode nothing loads and a request finishes at once. A request is open
// from Show until Hide; a second Show ends the first (its finish callback) before it takes over.
// Main thread only.

#include <random>

#include "sdk/ads/scenario.h"
#include "sdk/base/e_gravity.h"
#include "sdk/seam/dl_on_done.h"
#include "sdk/seam/vemu_callbacks.h"

namespace Vemu {

class ScenarioGameTop final : public Scenario {
 public:
  ScenarioGameTop();
  ~ScenarioGameTop() override;

  [[nodiscard]] static ScenarioGameTop* _this() { return mc_this; }

  void Show(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish);
  void Hide();
  void SetGravity(EGravity _eGravity);
  [[nodiscard]] const DL_OnBeforeShowing& _onBeforeShowing() const { return __onBeforeShowing; }
  [[nodiscard]] bool _isShowing() const { return m_isShowing; }

  // IScenarioAdUnits.
  void OnAdUnitLoaded() override;

 protected:
  std::unique_ptr<ExampleAdUnit> CreateTemplateAdUnit(EAdNetworkType::E _eAdNetworkType,
                                                      ExampleAdUnit::AdUnitsId _adUnits) override;
  void RunLoadNext() override;

 private:
  void ShowReady();

  static inline ScenarioGameTop* mc_this = nullptr;
  bool m_isStartered = false;
  bool m_isShowing = false;
  bool m_isRequested = false;
  DL_OnBeforeShowing __onBeforeShowing;
  DL_OnDone __onFinish;
  std::minstd_rand m_random{std::random_device{}()};
};

}  // namespace Vemu
