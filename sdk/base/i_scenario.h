#pragma once
// A showing scenario as the curator sees it: it takes a new list of showing rules and starts
// loading the next ad. Each ad unit type in use has one scenario, which registers itself in the
// slot of its type when it is made.
// Main thread only.

#include <memory>
#include <vector>

#include "sdk/base/a_rule.h"
#include "sdk/base/e_ad_unit_type.h"

namespace Vemu {

class IScenario {
 public:
  IScenario() = default;
  IScenario(const IScenario&) = delete;
  IScenario& operator=(const IScenario&) = delete;
  virtual ~IScenario() = default;

  // Replaces the scenario's rule list with `_rules`, in order.
  virtual void SetScenario(std::vector<std::shared_ptr<ARule>> _rules) = 0;
  virtual void RunLoadNextAdUnit() = 0;

  // The scenario of a type (banner, interstitial, reward, game top); null for none.
  [[nodiscard]] static IScenario* _this(EAdUnitType::E _eAdUnitType);
  static void Set_this(EAdUnitType::E _eAdUnitType, IScenario* _scenario);
};

}  // namespace Vemu
