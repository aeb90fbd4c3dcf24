#pragma once
// One game of the game top (network 9, game offers): no id, no show time, low price, no limit;
// the creative is the game's id, click path, icon, texts and flags.

#include "sdk/base/a_rule.h"
#include "sdk/base/rule_cross_data.h"

namespace Vemu {

struct TRules;

class RuleGameTop : public ARule {
 public:
  explicit RuleGameTop(const TRules& _templateRule);

  [[nodiscard]] const RuleCrossData* GetRuleCrossData() const override { return &m_ruleCrossData; }

 private:
  RuleCrossData m_ruleCrossData;
};

}  // namespace Vemu
