/*
 * Copies a parsed rule's numbers unchanged; the network comes from the caller, not from the
 * record's A.
 */
#include "sdk/base/rule_other.h"

#include "sdk/base/t_queue_ad_unit.h"

namespace Vemu {

void RuleOther::Set(EAdNetworkType::E _eAdNetworkType, const TRules& _template) {
  me_adNetworkType = _eAdNetworkType;
  m_ruleId = _template.U;
  m_showTime = _template.S;
  m_adUnitPrice = _template.P;
  m_countShowingLimit = _template.L;
  m_countShowingValue = _template.V;
}

}  // namespace Vemu
