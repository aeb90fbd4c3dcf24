/*
 * Fills a rule from one creative block, with network, id and show time from the caller.
 */
#include "sdk/base/rule_cross.h"

#include "sdk/base/e_ad_unit_price.h"

namespace Vemu {

void RuleCross::Set(EAdNetworkType::E _eAdNetworkType, int _ruleId, int _showTime,
                    const TBlock& _block) {
  me_adNetworkType = _eAdNetworkType;
  m_ruleId = _ruleId;
  m_showTime = _showTime;
  m_adUnitPrice = static_cast<int>(EAdUnitPrice::_HIGH);
  m_countShowingLimit = 1;
  m_countShowingValue = 0;
  // Replaces the creative whole, flags included.
  m_ruleCrossData = RuleCrossData(_block);
}

}  // namespace Vemu
