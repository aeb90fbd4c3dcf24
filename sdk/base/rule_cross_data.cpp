/*
 * Copies a creative's ids, paths and texts out of parsed records, so the result does not depend on
 * their lifetime.
 */
#include "sdk/base/rule_cross_data.h"

#include "sdk/base/t_queue_ad_unit.h"

namespace Vemu {

RuleCrossData::RuleCrossData(const TBlock& _block)
    : m_vemuAdId(_block.Y),
      m_urlClick(_block.C),
      m_urlScreen(_block.S),
      m_urlIcon(_block.I),
      m_urlVideo(_block.V),
      m_title(_block.T),
      m_description(_block.D) {}

// Leaves the picture and video paths untouched, so an object built from a block would keep that
// block's.
void RuleCrossData::SetDataFromGameTop(std::string _vemuAdId, std::string _urlClick,
                                       std::string _urlIcon, std::string _title,
                                       std::string _description, int _isPayed, int _isBest) {
  m_vemuAdId = std::move(_vemuAdId);
  m_urlClick = std::move(_urlClick);
  m_urlIcon = std::move(_urlIcon);
  m_title = std::move(_title);
  m_description = std::move(_description);
  m_isPayed = _isPayed;
  m_isBest = _isBest;
}

// Copies the strings into by-value parameters, which are then moved; the record stays intact.
void RuleCrossData::SetDataFromGameTop(const TRules& _rule) {
  SetDataFromGameTop(_rule.Y, _rule.C, _rule.I, _rule.T, _rule.D, _rule.iP, _rule.iB);
}

}  // namespace Vemu
