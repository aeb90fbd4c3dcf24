#pragma once
// One creative of a cross-promotion rule (network 0): each block of the rule becomes a rule of its
// own, shown once at the high price level with the rule's id and show time.

#include "sdk/base/rule_cross_data.h"
#include "sdk/base/rule_other.h"

namespace Vemu {

class RuleCross : public RuleOther {
 public:
  RuleCross() = default;

  void Set(EAdNetworkType::E _eAdNetworkType, int _ruleId, int _showTime, const TBlock& _block);

  [[nodiscard]] const RuleCrossData* GetRuleCrossData() const override { return &m_ruleCrossData; }

 private:
  RuleCrossData m_ruleCrossData;
};

}  // namespace Vemu
