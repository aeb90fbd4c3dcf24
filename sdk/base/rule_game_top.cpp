/*
 * Builds a rule from constants and takes only the creative from the record, ignoring its U, S, P,
 * L and V.
 */
#include "sdk/base/rule_game_top.h"

#include "sdk/base/t_queue_ad_unit.h"

namespace Vemu {

RuleGameTop::RuleGameTop(const TRules& _templateRule) {
  me_adNetworkType = EAdNetworkType::_GAME_OFFERS;
  m_showTime = 0;
  m_adUnitPrice = 0;
  m_countShowingLimit = -1;
  m_countShowingValue = 0;
  m_ruleCrossData.SetDataFromGameTop(_templateRule);
}

}  // namespace Vemu
