#pragma once
// The part of a showing scenario that serves one rule: it remembers the rule being served (and
// keeps it alive while it is served, even after the scenario's list has dropped it), the ad unit
// of the rule's network, and the banner's remaining show time, which the timer counts down.
// Main thread only.

#include <memory>

#include "sdk/base/a_rule.h"
#include "sdk/base/e_ad_unit_status.h"
#include "sdk/base/i_ad_unit_loader.h"
#include "sdk/base/i_example_ad_unit.h"

namespace Vemu {

class AdUnitLoader final : public IAdUnitLoader {
 public:
  void SetAdUnit(IExampleAdUnit* _iExampleAdUnit) { mi_exampleAdUnit = _iExampleAdUnit; }
  // Serves `_aRule`: its show time, then a load of its ad by the current unit. A load still in
  // flight for another rule is given up first.
  void RunLoader(std::shared_ptr<ARule> _aRule);
  // The current unit's status; _NULL without one.
  [[nodiscard]] EAdUnitStatus _eAdUnitStatus() const;
  // The current unit's Show with the rule's show time. With a unit but no rule being served (a
  // new list not yet started, a list run out) only the unit's status, nothing shown.
  EAdUnitStatus ShowAdUnitReady();
  void Hide();
  // The banner's show time has run out: its ad goes.
  void OnTimerFinish();
  // Forgets the rule being served; a load in flight for it is given up.
  void Clear();

  [[nodiscard]] const std::shared_ptr<ARule>& _aRule() const { return m_aRule; }
  [[nodiscard]] IExampleAdUnit* _iExampleAdUnit() const { return mi_exampleAdUnit; }
  // Whether `_unit` is the current unit and loads or holds an ad for the rule being served.
  [[nodiscard]] bool IsServing(const IExampleAdUnit& _unit) const;

  // IAdUnitLoader.
  [[nodiscard]] int _showTime() const override { return m_showTime; }
  void _showTime(int _value) override { m_showTime = _value; }

 private:
  std::shared_ptr<ARule> m_aRule;
  IExampleAdUnit* mi_exampleAdUnit = nullptr;
  int m_showTime = 0;
  // The unit and rule of the last load started, to give it up when the rule is no longer served.
  IExampleAdUnit* mi_loadingUnit = nullptr;
  std::weak_ptr<ARule> m_loadingRule;
};

}  // namespace Vemu
