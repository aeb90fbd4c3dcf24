/*
 * Parses answers into rule lists, parks them per ad unit type in md_scenarioRulesAdType, and moves
 * them out in HandOver. A scenario answer goes straight through to the hand-over. An init answer
 * that leaves a network waiting stops halfway, with its type kept in me_adUnitType; the last
 * network answer or time-out then resumes it through OnAddNetworkInit.
 */
#include "sdk/net/qurator.h"

#include <memory>

#include "engine/core/log.h"
#include "sdk/base/ad_clock.h"
#include "sdk/base/i_loader_ad_unit.h"
#include "sdk/base/i_scenario.h"
#include "sdk/base/i_view_ad_units.h"
#include "sdk/base/i_vsdk.h"
#include "sdk/base/sdk_slots.h"
#include "sdk/base/umtd.h"
#include "sdk/net/db_local.h"
#include "sdk/net/net_request.h"
#include "sdk/net/t_qurator_init.h"
#include "sdk/net/t_qurator_reward.h"
#include "sdk/net/t_qurator_scenario.h"
#include "sdk/net/thread_timer.h"

namespace Vemu {
namespace {

// The pointer form of any_cast gives null on a mismatch and does not throw, so an empty or foreign
// object becomes _ERROR.
EAdUnitType::E TypeOf(const std::any& _object) {
  if (const auto* type = std::any_cast<EAdUnitType::E>(&_object)) return *type;
  return EAdUnitType::_ERROR;
}

// The object in the slot, owned here; emptied by Destroy or SdkSlots::ResetAll.
std::unique_ptr<Qurator>& OwnedQurator() {
  static std::unique_ptr<Qurator> owned;
  return owned;
}

}  // namespace

Qurator* Qurator::mi_this = nullptr;

// The constructing thread is recorded as the main thread, and OnAddNetworkInit compares against
// it; this is why Create is tied to that thread.
Qurator::Qurator(DL_OnDoneOnDone _onDone)
    : mDL_onDone(std::move(_onDone)), m_mainThread(std::this_thread::get_id()) {}

void Qurator::Create(DL_OnDoneOnDone _onDone) {
  // The hook passed by a repeated call is discarded, and the first one stays.
  if (mi_this != nullptr) return;
  OwnedQurator().reset(new Qurator(std::move(_onDone)));
  mi_this = OwnedQurator().get();
  SdkSlots::Track(&mi_this, &Qurator::Destroy);
}

// The record of asked networks goes with the object, so a curator created afterwards asks them
// again.
void Qurator::Destroy() {
  SdkSlots::Forget(&mi_this);
  OwnedQurator().reset();
  mi_this = nullptr;
}

// This callback and the two below capture nothing and look the curator up when the answer arrives,
// so an answer that outlives the curator is ignored.
DL_OnReceive Qurator::OnInitCallback() {
  return [](const std::string& _json, const std::any& _object) {
    if (Qurator* q = _this()) q->OnInit(_json, TypeOf(_object));
  };
}

DL_OnReceive Qurator::OnScenarioGetCallback() {
  return [](const std::string& _json, const std::any& _object) {
    if (Qurator* q = _this()) q->OnScenarioGet(_json, TypeOf(_object), false);
  };
}

DL_OnReceive Qurator::OnRewardDataCallback() {
  return [](const std::string& _json, const std::any& _object) {
    if (Qurator* q = _this()) q->OnRewardData(_json, _object);
  };
}

void Qurator::OnInit(const std::string& _json, EAdUnitType::E _eAdUnitType) {
  if (!_json.empty()) m_isInitDone = TQurator_Init::Parse(_json);
  // These values come from the store and not from the answer, so they are passed on even when the
  // answer is empty.
  if (const IdbLocal* store = dbLocal::_this()) {
    if (ILoaderAdUnit* loaders = ILoaderAdUnit::_this()) {
      loaders->SetUrlDomins(store->_domenUrlImage(), store->_domenUrlVideo());
    }
    if (IViewAdUnits* views = IViewAdUnits::_this()) views->SetUrlDomins(store->_domenUrlClick());
    if (IThreadTimer* timer = ThreadTimer::_this())
      timer->SetSessionPeriod(store->_sessionPeriod());
  }
  ParseScenarioNew(_eAdUnitType, _json, false, true);
}

void Qurator::OnScenarioGet(const std::string& _json, EAdUnitType::E _eAdUnitType,
                            bool _isDefault) {
  ParseScenarioNew(_eAdUnitType, _json, _isDefault, false);
}

void Qurator::OnRewardData(const std::string& _json, const std::any& _) {
  (void)_;
  if (_json.empty()) {
    NetRequest::CrashErrorIfAny("Qurator", "OnRewardData", "403", "_json.Length = 0");
    return;
  }
  if (const std::optional<TQurator_Reward> reward = TQurator_Reward::Parse(_json)) reward->Apply();
}

void Qurator::ParseScenarioNew(EAdUnitType::E _eAdUnitType, std::string_view _json, bool _isDefault,
                               bool _isAccessPermissionsAddNewNetwotk) {
  const bool withNetworks = _isAccessPermissionsAddNewNetwotk;
  // Set before any network is asked, since an answer given inside AddNetworkInit already needs it.
  if (withNetworks) me_adUnitType = _eAdUnitType;

  std::set<EAdUnitType::E> typesOfThisAnswer;
  for (const TQueueAdUnit& queue :
       TQurator_Scenario::ParseScenario(_eAdUnitType, _json, _isDefault)) {
    if (!queue.R) continue;
    std::vector<std::shared_ptr<ARule>> rules = TQurator_Scenario::CreateRulesInScenario(queue);
    // Skipped before its type is noted, so a later queue of the same type in this answer can still
    // supply the list.
    if (rules.empty()) continue;
    const EAdUnitType::E type = EAdUnitType::GetName(queue.A);
    // The first queue of a type in one answer wins; a list of an older answer still waiting for
    // its hand-over gives way to this newer one.
    if (!typesOfThisAnswer.insert(type).second) continue;
    // emplace would not replace an existing entry, so the older list has to go first.
    md_scenarioRulesAdType.erase(type);
    if (withNetworks) {
      for (const std::shared_ptr<ARule>& rule : rules) {
        // try_emplace leaves a known network's status alone; only a network not seen before starts
        // out as waiting.
        md_adNetworkInitStatus.try_emplace(rule->GetAdNetworkType());
      }
    }
    md_scenarioRulesAdType.emplace(type, std::move(rules));
  }

  if (withNetworks && IsAnyNetworkWaiting()) {
    // The hand-over follows the last answer (OnAddNetworkInit), which may come at once, inside
    // AddNetworkInit. A network asked before and not yet answered is not asked again.
    std::vector<EAdNetworkType::E> toAsk;
    for (const auto& [network, status] : md_adNetworkInitStatus) {
      if (status._eAdNetworkInitStatus() == EAdNetworkInitStatus::_WAITING_ANSWER &&
          !ms_adNetworkAsked.contains(network)) {
        toAsk.push_back(network);
      }
    }
    // All are recorded before the first is asked. An immediate answer erases its own time, and a
    // time written after that would stay behind for a network that is already done.
    for (const EAdNetworkType::E network : toAsk) {
      ms_adNetworkAsked.insert(network);
      md_adNetworkAskedAt[network] = AdClock::Now();
    }
    for (const EAdNetworkType::E network : toAsk) {
      if (IVSDK* core = IVSDK::_this()) {
        core->AddNetworkInit(EAdNetworkType::GetIndex(network));
      } else {
        engine::Log::Error("sdk", "curator: no SDK core to start network %s",
                           EAdNetworkType::GetString(network));
        // Rejecting at once spares the rules the wait for the time-out; the last rejection
        // triggers the hand-over.
        OnAddNetworkInit(network, false);
      }
    }
    return;
  }
  SetInScenarioNewRules(_eAdUnitType);
  // Only what this call set is reset: a scenario answer must not forget the type of an init
  // answer whose networks are still being started.
  if (withNetworks) me_adUnitType = EAdUnitType::_ERROR;
}

void Qurator::OnAddNetworkInit(EAdNetworkType::E _eAdNetworkType, bool _isPermissionReceived) {
  if (std::this_thread::get_id() != m_mainThread) {
    // The curator is looked up again when the queued call runs, as it may be gone by then.
    UMTD::Enqueue([_eAdNetworkType, _isPermissionReceived] {
      if (Qurator* q = _this()) q->OnAddNetworkInit(_eAdNetworkType, _isPermissionReceived);
    });
    return;
  }
  const auto it = md_adNetworkInitStatus.find(_eAdNetworkType);
  // A network that no init answer named gets no entry. An answer arriving after the time-out still
  // replaces the rejected status.
  if (it != md_adNetworkInitStatus.end()) it->second.SetStatus(_isPermissionReceived);
  md_adNetworkAskedAt.erase(_eAdNetworkType);
  // With no init answer waiting there is nothing to hand over, and the first-initialisation hook
  // must stay for the first real hand-over.
  if (IsAnyNetworkWaiting() || me_adUnitType == EAdUnitType::_ERROR) return;
  const EAdUnitType::E type = me_adUnitType;
  // Cleared before the hand-over, so a further network answer arriving during it finds nothing
  // pending and does not start a second one.
  me_adUnitType = EAdUnitType::_ERROR;
  SetInScenarioNewRules(type);
}

void Qurator::CheckNetworkInitTimeouts(std::int64_t _now) {
  // Collected first because OnAddNetworkInit erases from the map walked here. A network asked at
  // 100 is late from 110 on.
  std::vector<EAdNetworkType::E> late;
  for (const auto& [network, askedAt] : md_adNetworkAskedAt) {
    if (_now - askedAt >= kNetworkInitTimeout) late.push_back(network);
  }
  for (const EAdNetworkType::E network : late) {
    const auto it = md_adNetworkInitStatus.find(network);
    if (it == md_adNetworkInitStatus.end() ||
        it->second._eAdNetworkInitStatus() != EAdNetworkInitStatus::_WAITING_ANSWER) {
      md_adNetworkAskedAt.erase(network);
      continue;
    }
    engine::Log::Warning("sdk", "curator: network %s did not answer its start-up: rejected",
                         EAdNetworkType::GetString(network));
    OnAddNetworkInit(network, false);
  }
}

bool Qurator::IsAnyNetworkWaiting() const {
  for (const auto& [network, status] : md_adNetworkInitStatus) {
    if (status._eAdNetworkInitStatus() == EAdNetworkInitStatus::_WAITING_ANSWER) return true;
  }
  return false;
}

void Qurator::SetInScenarioNewRules(EAdUnitType::E _eAdUnitType) {
  if (!mDL_onDone) {
    SetInScenarioNewRules2(_eAdUnitType);
    return;
  }
  // The hook is moved out and cleared before the call, so it runs once even if the call leads back
  // here. The lists stay in the map meanwhile, and the continuation hands over whichever are
  // current when it runs.
  const DL_OnDoneOnDone onDone = std::move(mDL_onDone);
  mDL_onDone = nullptr;
  onDone([_eAdUnitType] {
    if (Qurator* q = _this()) q->SetInScenarioNewRules2(_eAdUnitType);
  });
}

void Qurator::SetInScenarioNewRules2(EAdUnitType::E _eAdUnitType) {
  switch (_eAdUnitType) {
    case EAdUnitType::_SELECT:
      for (const EAdUnitType::E type : {EAdUnitType::_BANNER, EAdUnitType::_INTERSTITIAL,
                                        EAdUnitType::_REWARD, EAdUnitType::_GAME_TOP}) {
        HandOver(type);
      }
      return;
    case EAdUnitType::_BANNER:
    case EAdUnitType::_INTERSTITIAL:
    case EAdUnitType::_REWARD:
    case EAdUnitType::_GAME_TOP:
      HandOver(_eAdUnitType);
      return;
    default:
      return;
  }
}

void Qurator::HandOver(EAdUnitType::E _eAdUnitType) {
  const auto it = md_scenarioRulesAdType.find(_eAdUnitType);
  // A type without a new list keeps the rules its scenario already has.
  if (it == md_scenarioRulesAdType.end() || it->second.empty()) return;
  IScenario* scenario = IScenario::_this(_eAdUnitType);
  // The list is not erased here, so it remains for a later hand-over of this type.
  if (scenario == nullptr) {
    engine::Log::Error("sdk", "curator: no %s scenario for its rules",
                       EAdUnitType::GetString(_eAdUnitType));
    return;
  }
  // Taken out of the map before the scenario is called, so the iterator is finished with before
  // other code runs. Loading starts only once the new rules are set.
  std::vector<std::shared_ptr<ARule>> rules = std::move(it->second);
  md_scenarioRulesAdType.erase(it);
  scenario->SetScenario(std::move(rules));
  scenario->RunLoadNextAdUnit();
}

}  // namespace Vemu
