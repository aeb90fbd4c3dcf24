/*
 * Shows one randomly picked house game per request and reports its start and end through the
 * caller's callbacks. Show opens the request, ShowReady puts the game up now or when
 * OnAdUnitLoaded comes, and Hide closes it. m_isRequested and m_isShowing are kept apart because a
 * request may wait for its load.
 */
#include "sdk/ads/scenario_game_top.h"

#include <utility>

#include "sdk/ads/example_game_top.h"

namespace Vemu {

ScenarioGameTop::ScenarioGameTop() : Scenario(EAdUnitType::_GAME_TOP) {
  mc_this = this;
}

ScenarioGameTop::~ScenarioGameTop() {
  if (mc_this == this) mc_this = nullptr;
}

std::unique_ptr<ExampleAdUnit> ScenarioGameTop::CreateTemplateAdUnit(
    EAdNetworkType::E _eAdNetworkType, ExampleAdUnit::AdUnitsId _adUnits) {
  (void)_adUnits;
  return std::make_unique<ExampleGameTop>(_eAdNetworkType, *this);
}

void ScenarioGameTop::RunLoadNext() {
  if (!ml_listRules || ml_listRules->empty() || !IsKidsMode()) return;
  // The same unit serves whichever rule is picked; it exists once a list has named this network.
  ExampleAdUnit* unit = AdUnit(EAdNetworkType::_GAME_OFFERS);
  if (unit == nullptr) return;
  mc_adUnitLoader.SetAdUnit(unit);
  // Both bounds are inclusive: five rules give indexes 0 to 4. An empty list would make the upper
  // bound wrap, hence the check above.
  std::uniform_int_distribution<std::size_t> pick(0, ml_listRules->size() - 1);
  mc_adUnitLoader.RunLoader((*ml_listRules)[pick(m_random)]);
}

void ScenarioGameTop::Show(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) {
  if (!IsKidsMode()) {
    if (_onFinish) _onFinish();
    return;
  }
  if (m_isRequested) Hide();
  __onBeforeShowing = std::move(_onBeforeShowing);
  __onFinish = std::move(_onFinish);
  m_isRequested = true;
  m_isStartered = true;
  ShowReady();
  if (!m_isShowing && mc_adUnitLoader._eAdUnitStatus() == EAdUnitStatus::_NULL) {
    RunLoadNextAdUnit();
  }
}

void ScenarioGameTop::ShowReady() {
  if (m_isShowing || !m_isRequested) return;
  m_isShowing = mc_adUnitLoader.ShowAdUnitReady() == EAdUnitStatus::_READY;
  if (m_isShowing && __onBeforeShowing) {
    // Called through a copy, since the callback may call Hide, which empties the member.
    const DL_OnBeforeShowing before = __onBeforeShowing;
    before(true);
  }
}

void ScenarioGameTop::Hide() {
  mc_adUnitLoader.Hide();
  // State and slots are reset before the callbacks run, so a callback can open a new request. The
  // first hears false only if a game was up; the second ends any open request.
  DL_OnBeforeShowing before = std::exchange(__onBeforeShowing, {});
  DL_OnDone finish = std::exchange(__onFinish, {});
  const bool wasShowing = std::exchange(m_isShowing, false);
  m_isRequested = false;
  if (wasShowing && before) before(false);
  if (finish) finish();
}

void ScenarioGameTop::SetGravity(EGravity _eGravity) {
  for (const auto& [network, unit] : AdUnits()) unit->SetGravity(_eGravity);
}

void ScenarioGameTop::OnAdUnitLoaded() {
  if (m_isStartered && IsKidsMode()) ShowReady();
}

}  // namespace Vemu
