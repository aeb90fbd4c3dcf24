/*
 * Keeps banners following one another: once Show has been called, each loaded banner goes through
 * ShowReady, and OnTimerFinish ends it and moves to the next rule. During a pause m_isShowing
 * marks a ready banner that is still hidden, and SetPause reads it afterwards to decide whether to
 * show.
 */
#include "sdk/ads/scenario_banner.h"

#include "sdk/ads/example_banner.h"
#include "sdk/base/i_rodo_zor_get.h"
#include "sdk/net/thread_timer.h"

namespace Vemu {

ScenarioBanner::ScenarioBanner() : Scenario(EAdUnitType::_BANNER) {
  mc_this = this;
  IScenarioBanner::Set_this(this);
  if (IThreadTimer* timer = ThreadTimer::_this()) timer->SetBannerREF(&mc_adUnitLoader);
}

ScenarioBanner::~ScenarioBanner() {
  if (mc_this == this) mc_this = nullptr;
  if (IScenarioBanner::_this() == this) IScenarioBanner::Set_this(nullptr);
  // The loader belongs to the base class and is destroyed after this body, so the timer must give
  // it up here.
  if (IThreadTimer* timer = ThreadTimer::_this()) timer->SetBannerREF(nullptr);
}

std::unique_ptr<ExampleAdUnit> ScenarioBanner::CreateTemplateAdUnit(
    EAdNetworkType::E _eAdNetworkType, ExampleAdUnit::AdUnitsId _adUnits) {
  return std::make_unique<ExampleBanner>(_eAdNetworkType, std::move(_adUnits), *this);
}

void ScenarioBanner::RunLoadNext() {
  if (IsKidsMode()) {
    // Only the loader is cleared; the rule list stays for when kids mode ends.
    mc_adUnitLoader.Clear();
    return;
  }
  Scenario::RunLoadNext();
}

void ScenarioBanner::ShowReady() {
  if (IsKidsMode()) {
    m_isShowing = false;
    return;
  }
  if (m_isPause) {
    // Shown when the pause ends; the timer does not count meanwhile.
    m_isShowing = mc_adUnitLoader._eAdUnitStatus() == EAdUnitStatus::_READY;
    return;
  }
  m_isShowing = mc_adUnitLoader.ShowAdUnitReady() == EAdUnitStatus::_READY;
}

void ScenarioBanner::Show() {
  m_isStartered = true;
  ShowReady();
  // Nothing being served (kids mode was on, or the list ran dry): start again.
  if (!IsKidsMode() && !mc_adUnitLoader._aRule() && !IsRetryPending()) RunLoadNextAdUnit();
}

void ScenarioBanner::Hide() {
  mc_adUnitLoader.Hide();
  m_isShowing = false;
}

void ScenarioBanner::SetGravity() {
  const IRodoZorGet* ads = IRodoZorGet::_thisGet();
  if (ads == nullptr) return;
  for (const auto& [network, unit] : AdUnits()) unit->SetGravity(ads->_eBannerGravity());
}

// Ends the timer through the loader, not through this class's OnTimerFinish, which would go on to
// the next rule. Switching kids mode off loads nothing here; a later Show does.
void ScenarioBanner::OnKidsMode(bool _isKidsMode) {
  if (!_isKidsMode) return;
  Hide();
  mc_adUnitLoader.OnTimerFinish();
  mc_adUnitLoader.Clear();
}

void ScenarioBanner::SetPause(bool _isPause) {
  // Pauses do not nest: after two calls with true, one with false ends the pause.
  if (_isPause == m_isPause) return;
  m_isPause = _isPause;
  if (m_isPause) {
    // Hides through the loader alone, so m_isShowing survives and the banner returns after the
    // pause.
    mc_adUnitLoader.Hide();
    return;
  }
  if (m_isShowing) {
    ShowReady();
  } else {
    m_isShowing = false;
  }
}

void ScenarioBanner::OnTimerFinish() {
  m_isShowing = false;
  mc_adUnitLoader.OnTimerFinish();
  RunLoadNextAdUnit();
}

void ScenarioBanner::OnAdUnitLoaded() {
  if (m_isStartered) ShowReady();
}

}  // namespace Vemu
