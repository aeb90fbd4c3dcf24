#pragma once
// One showing rule of a scenario: which ad network, at which price level, how long to show and
// how many times. The kinds (RuleOther, RuleCross, RuleGameTop) are built from a scenario answer
// (TQurator_Scenario::CreateRulesInScenario) and handed to the scenarios by the curator.

#include "sdk/base/e_ad_network_type.h"

namespace Vemu {

class RuleCrossData;

class ARule {
 public:
  ARule(const ARule&) = delete;
  ARule& operator=(const ARule&) = delete;
  virtual ~ARule() = default;

  [[nodiscard]] virtual int GetRuleId() const { return -1; }
  [[nodiscard]] virtual int GetPriority() const { return 0; }
  // The house creative of the rule; null for the native networks.
  [[nodiscard]] virtual const RuleCrossData* GetRuleCrossData() const { return nullptr; }

  [[nodiscard]] EAdNetworkType::E GetAdNetworkType() const { return me_adNetworkType; }
  // True without a limit, or while the count is below a positive limit.
  [[nodiscard]] bool IsHaveSomethingToShow() const {
    return m_countShowingLimit == -1 ||
           (m_countShowingLimit > 0 && m_countShowingValue < m_countShowingLimit);
  }
  [[nodiscard]] int GetShowTime() const { return m_showTime; }
  void SetTimerAfterUsed(int _value) { m_showTime = _value; }
  [[nodiscard]] int GetAdUnitPrice() const { return m_adUnitPrice; }
  [[nodiscard]] int GetCountShowingLimit() const { return m_countShowingLimit; }
  void SetCountShowingValue(int _value) { m_countShowingValue = _value; }
  [[nodiscard]] int GetCountShowingValue() const { return m_countShowingValue; }

 protected:
  ARule() = default;

  int m_showTime = 0;
  EAdNetworkType::E me_adNetworkType = EAdNetworkType::_ERROR;
  int m_adUnitPrice = 0;
  int m_countShowingLimit = -1;
  int m_countShowingValue = 0;
};

}  // namespace Vemu
