/*
 * Works through a rule list: RunLoadNextAdUnit takes the first servable rule, gives the loader
 * that rule and its network's unit, and goes on to GetNewScenario once the list is used up. From
 * there either the stored scenarios or the server are asked, and a new list comes in through
 * SetScenario, which raises m_listSerial. AfterAnswer compares that serial with the value noted
 * before asking to learn whether a list came. Tick supplies the time: it drives the units and runs
 * the retry postponed in m_retryAt.
 */
#include "sdk/ads/scenario.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "sdk/base/ad_clock.h"
#include "sdk/base/build_config.h"
#include "sdk/net/net_request.h"
#include "sdk/net/platform.h"
#include "sdk/net/qurator.h"
#include "sdk/net/t_qurator_scenario.h"
#include "sdk/seam/i_rodo_zor.h"

namespace Vemu {
namespace {

// The second try of GetNewScenario during a waiting retry is reported once per process.
bool& Reported421() {
  static bool reported = false;
  return reported;
}

// Null for a network without configured ids, the house networks among them; SetScenario then
// creates the unit with empty ids.
const IAdUnitsData* NetworkData(EAdNetworkType::E _eAdNetworkType) {
  const AdUnitsData& data = Platform::GetAdUnitsData();
  switch (_eAdNetworkType) {
    case EAdNetworkType::_ADMOB:
      return data.GetAdmob();
    case EAdNetworkType::_FACEBOOK:
      return data.GetFacebook();
    case EAdNetworkType::_UNITY_ADS:
      return data.GetUnityAds();
    case EAdNetworkType::_HUADS:
      return data.GetHuAds();
    case EAdNetworkType::_APPLOVIN:
      return data.GetAppLovin();
    case EAdNetworkType::_IRON_SOURCE:
      return data.GetIronSource();
    default:
      return nullptr;
  }
}

}  // namespace

// Both deadlines start a full interval ahead, so a list that runs dry early waits before anything
// is asked.
Scenario::Scenario(EAdUnitType::E _eAdUnitType)
    : m_timeNextLoadScenarioQurator(AdClock::Now() +
                                    BuildConfig::_TIMER_NEXT_LOAD_SCENARIO_QURATOR),
      m_timeNextLoadScenarioLocal(AdClock::Now() + BuildConfig::_TIMER_NEXT_LOAD_SCENARIO_LOCAL),
      me_adUnitType(_eAdUnitType) {
  IScenario::Set_this(_eAdUnitType, this);
}

// The slot is emptied only while it still points here, so a newer scenario of the same type stays
// registered. The loader gives up its unit before the members, and the units with them, are
// destroyed.
Scenario::~Scenario() {
  if (IScenario::_this(me_adUnitType) == this) IScenario::Set_this(me_adUnitType, nullptr);
  mc_adUnitLoader.SetAdUnit(nullptr);
  mc_adUnitLoader.Clear();
}

// A missing facade counts as kids mode, so without one the stricter behaviour applies.
bool Scenario::IsKidsMode() {
  const IRodoZor* ads = IRodoZor::_this();
  return ads == nullptr || ads->_isKidsMode();
}

bool Scenario::IsHouseNetwork(EAdNetworkType::E _eAdNetworkType) {
  return _eAdNetworkType == EAdNetworkType::_CROSS_PROMOTION ||
         _eAdNetworkType == EAdNetworkType::_EXCHANGE ||
         _eAdNetworkType == EAdNetworkType::_VEMU_ADVERTISING ||
         _eAdNetworkType == EAdNetworkType::_GAME_OFFERS;
}

ExampleAdUnit* Scenario::AdUnit(EAdNetworkType::E _eAdNetworkType) const {
  const auto it = md_adUnitExample.find(_eAdNetworkType);
  return it == md_adUnitExample.end() ? nullptr : it->second.get();
}

// Replaces the whole list and starts no load; that takes a later RunLoadNextAdUnit.
void Scenario::SetScenario(std::vector<std::shared_ptr<ARule>> _rules) {
  ml_listRules.emplace();
  mc_adUnitLoader.Clear();
  // Raised even when the new list is empty, so AfterAnswer still counts it as a list received.
  ++m_listSerial;
  for (std::shared_ptr<ARule>& rule : _rules) {
    if (!rule) continue;
    const EAdNetworkType::E network = rule->GetAdNetworkType();
    // One unit serves all rules of a network. A rule with network _ERROR gets none but stays in
    // the list until GetRuleNext drops it.
    if (network != EAdNetworkType::_ERROR && !md_adUnitExample.contains(network)) {
      ExampleAdUnit::AdUnitsId ids;
      if (const IAdUnitsData* data = NetworkData(network)) ids = data->GetUnitType(me_adUnitType);
      md_adUnitExample.emplace(network, CreateTemplateAdUnit(network, std::move(ids)));
    }
    ml_listRules->push_back(std::move(rule));
  }
}

// A call made from inside RunLoadNext only sets m_isRunAgain. The flag is cleared before each
// step, so two nested calls in one step still lead to a single further step.
void Scenario::RunLoadNextAdUnit() {
  if (m_isRunning) {
    m_isRunAgain = true;
    return;
  }
  m_isRunning = true;
  do {
    m_isRunAgain = false;
    RunLoadNext();
  } while (m_isRunAgain);
  m_isRunning = false;
}

void Scenario::RunLoadNext() {
  // No list at all differs from an empty one: before the first SetScenario nothing is loaded and
  // nothing is asked for.
  if (!ml_listRules) return;
  if (std::shared_ptr<ARule> rule = GetRuleNext()) {
    mc_adUnitLoader.RunLoader(std::move(rule));
    return;
  }
  mc_adUnitLoader.Clear();
  GetNewScenario();
}

// Heads that cannot be served are dropped for good, but the rule returned stays at the front, to
// be served again until OnShowing removes it.
std::shared_ptr<ARule> Scenario::GetRuleNext() {
  while (ml_listRules && !ml_listRules->empty()) {
    const std::shared_ptr<ARule> head = ml_listRules->front();
    ExampleAdUnit* unit = AdUnit(head->GetAdNetworkType());
    if (head->IsHaveSomethingToShow() && unit != nullptr && IsRuleServable(*head)) {
      mc_adUnitLoader.SetAdUnit(unit);
      return head;
    }
    ml_listRules->pop_front();
  }
  return nullptr;
}

void Scenario::OnShowing(bool _isFailedToLoad) {
  // Counted against the rule the loader serves: a new list may have replaced the one it came
  // from, and then there is nothing to count.
  const std::shared_ptr<ARule>& rule = mc_adUnitLoader._aRule();
  if (!ml_listRules || ml_listRules->empty() || !rule) return;
  // Compared by pointer, so an equal rule from a newer list is not mistaken for the one served.
  const auto it = std::find(ml_listRules->begin(), ml_listRules->end(), rule);
  if (it == ml_listRules->end()) return;
  bool remove = _isFailedToLoad;
  if (!remove) {
    // With a limit of 3 and a count of 0, showings one and two keep the rule and the third removes
    // it; a limit of 0 removes it after one showing. A negative limit means no counting: such a
    // rule stays until it fails, except cross promotion, which goes after one showing.
    if (rule->GetCountShowingLimit() >= 0) {
      rule->SetCountShowingValue(rule->GetCountShowingValue() + 1);
      remove = rule->GetCountShowingLimit() == 0 ||
               rule->GetCountShowingValue() >= rule->GetCountShowingLimit();
    } else {
      remove = rule->GetAdNetworkType() == EAdNetworkType::_CROSS_PROMOTION;
    }
  }
  if (remove) ml_listRules->erase(it);
}

void Scenario::GetNewScenario() {
  // A pending retry will do the asking, so a second call must not start another.
  if (m_retryAt) {
    if (!std::exchange(Reported421(), true)) {
      NetRequest::CrashErrorIfAny("Scenario", "GetNewScenario TWO ", "421",
                                  std::string("try two scenario me_adUnitType = ") +
                                      TQurator_Scenario::AdUnitTypeName(me_adUnitType));
    }
    return;
  }
  const std::int64_t now = AdClock::Now();
  std::int64_t wait = 0;
  // Two empty server answers bypass the deadlines below and go straight to the stored scenarios.
  if (m_emptyAnswers >= 2) {
    m_emptyAnswers = 0;
    m_timeNextLoadScenarioLocal = now + BuildConfig::_TIMER_NEXT_LOAD_SCENARIO_LOCAL;
    ReloadStored();
    return;
  }
  // The earlier deadline picks the source, and a tie goes to the server. With intervals of 34 and
  // 55 s from time 0, a list empty at 10 waits until 35 and reloads the stored one, moving that
  // deadline to 69. If that brings nothing, 55 is now the earlier, so the server is asked at 56.
  if (m_timeNextLoadScenarioLocal < m_timeNextLoadScenarioQurator) {
    if (now > m_timeNextLoadScenarioLocal) {
      // Moved before the reload, because AfterAnswer can come straight back here and would
      // otherwise reload without end.
      m_timeNextLoadScenarioLocal = now + BuildConfig::_TIMER_NEXT_LOAD_SCENARIO_LOCAL;
      ReloadStored();
      return;
    }
    wait = m_timeNextLoadScenarioLocal - now;
  } else {
    if (now > m_timeNextLoadScenarioQurator) {
      m_timeNextLoadScenarioQurator = now + BuildConfig::_TIMER_NEXT_LOAD_SCENARIO_QURATOR;
      AskServer();
      return;
    }
    wait = m_timeNextLoadScenarioQurator - now;
  }
  wait = std::clamp<std::int64_t>(wait, 0, BuildConfig::_TIMER_NEXT_LOAD_SCENARIO_QURATOR);
  // The deadline tests are strict, so the extra second makes the retry land past the deadline
  // rather than on it.
  m_retryAt = now + wait + 1;
}

void Scenario::ReloadStored() {
  Qurator* qurator = Qurator::_this();
  if (qurator == nullptr) return;
  // Noted before parsing, since the parse may deliver the new list within the call.
  const std::uint64_t before = m_listSerial;
  qurator->ParseScenarioNew(me_adUnitType, "", true, false);
  AfterAnswer(before, false);
}

void Scenario::AskServer() {
  INetRequest* net = NetRequest::_this();
  Qurator* qurator = Qurator::_this();
  if (net == nullptr || qurator == nullptr) return;
  const std::uint64_t before = m_listSerial;
  const bool isInitDone = qurator->_isInitDone();
  DL_OnReceive curator = isInitDone ? Qurator::OnScenarioGetCallback() : Qurator::OnInitCallback();
  // The answer may arrive after this scenario is gone, so the token is checked before touching it.
  // The curator's callback runs first, because AfterAnswer judges what it has brought.
  DL_OnReceive onReceive = [this, alive = Alive(), before, curator = std::move(curator)](
                               const std::string& _json, const std::any& _object) {
    curator(_json, _object);
    if (!alive.expired()) AfterAnswer(before, true);
  };
  if (isInitDone) {
    net->QuratorScenarioGet(std::move(onReceive), me_adUnitType, 1);
  } else {
    net->QuratorInit(std::move(onReceive), me_adUnitType, "", 1);
  }
}

void Scenario::AfterAnswer(std::uint64_t _listSerialBefore, bool _isServer) {
  const Qurator* qurator = Qurator::_this();
  const bool isWaiting = qurator != nullptr && qurator->HasWaitingRules(me_adUnitType);
  // Rules waiting for their hand-over count as an answer too, so they are not asked for again.
  if (m_listSerial != _listSerialBefore || isWaiting) {
    if (_isServer) m_emptyAnswers = 0;
    return;
  }
  // No new list, but rules are left in the present one, so nothing needs asking.
  if (ml_listRules && !ml_listRules->empty()) return;
  if (_isServer) ++m_emptyAnswers;
  if (!m_retryAt) GetNewScenario();
}

void Scenario::Tick(std::int64_t _now) {
  for (const auto& [network, unit] : md_adUnitExample) unit->Tick(_now);
  if (m_retryAt && _now >= *m_retryAt) {
    // Reset first: GetNewScenario returns at once while a retry is pending.
    m_retryAt.reset();
    GetNewScenario();
  }
}

}  // namespace Vemu
