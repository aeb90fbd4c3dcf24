/*
 * Ties the rule being served to the ad unit of its network. RunLoader records rule and unit as a
 * pair before it loads, and IsServing compares an answering unit with that pair, which tells an
 * answer for a replaced rule apart. The units are not owned, and SetAdUnit has to come before
 * RunLoader, as the load goes to the current unit.
 */
#include "sdk/ads/ad_unit_loader.h"

#include <utility>

namespace Vemu {

void AdUnitLoader::RunLoader(std::shared_ptr<ARule> _aRule) {
  // Running the same rule again does not cancel its load; another rule, or none, does.
  if (mi_loadingUnit != nullptr && m_loadingRule.lock() != _aRule) mi_loadingUnit->CancelLoad();
  mi_loadingUnit = nullptr;
  m_aRule = std::move(_aRule);
  if (!m_aRule) return;
  m_showTime = m_aRule->GetShowTime();
  if (mi_exampleAdUnit == nullptr) return;
  // Recorded before Load, since a load can fail within the call and the unit then asks IsServing
  // at once.
  mi_loadingUnit = mi_exampleAdUnit;
  m_loadingRule = m_aRule;
  // Keeps the rule alive across the call: a refusal may drop it from the list at once.
  const std::shared_ptr<ARule> rule = m_aRule;
  mi_exampleAdUnit->Load(rule->GetAdUnitPrice(), rule->GetRuleId(), rule->GetRuleCrossData());
}

EAdUnitStatus AdUnitLoader::_eAdUnitStatus() const {
  return mi_exampleAdUnit == nullptr ? EAdUnitStatus::_NULL : mi_exampleAdUnit->_eAdUnitStatus();
}

EAdUnitStatus AdUnitLoader::ShowAdUnitReady() {
  if (mi_exampleAdUnit == nullptr) return EAdUnitStatus::_NULL;
  if (!m_aRule) return mi_exampleAdUnit->_eAdUnitStatus();
  const std::shared_ptr<ARule> rule = m_aRule;
  return mi_exampleAdUnit->Show(rule->GetShowTime());
}

void AdUnitLoader::Hide() {
  if (mi_exampleAdUnit != nullptr) mi_exampleAdUnit->Hide();
}

void AdUnitLoader::OnTimerFinish() {
  if (mi_exampleAdUnit != nullptr) mi_exampleAdUnit->Destroy();
}

void AdUnitLoader::Clear() {
  if (mi_loadingUnit != nullptr) mi_loadingUnit->CancelLoad();
  mi_loadingUnit = nullptr;
  m_loadingRule.reset();
  m_aRule.reset();
}

// The null check on the rule matters: with no rule and an expired weak pointer, both sides of the
// last comparison would be null and equal.
bool AdUnitLoader::IsServing(const IExampleAdUnit& _unit) const {
  return &_unit == mi_exampleAdUnit && m_aRule != nullptr && mi_loadingUnit == &_unit &&
         m_loadingRule.lock() == m_aRule;
}

}  // namespace Vemu
