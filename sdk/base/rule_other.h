#pragma once
// A rule of a native network or of the house exchange networks (1 to 8): one rule of a queue, with
// its id, show time, price level, limit and count as the server sent them.

#include "sdk/base/a_rule.h"

namespace Vemu {

struct TRules;

class RuleOther : public ARule {
 public:
  RuleOther() = default;

  void Set(EAdNetworkType::E _eAdNetworkType, const TRules& _template);

  [[nodiscard]] int GetRuleId() const override { return m_ruleId; }

 protected:
  int m_ruleId = 0;
};

}  // namespace Vemu
