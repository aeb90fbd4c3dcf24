#pragma once
// The curator: turns the configuration server's answers into working state. It applies the global
// settings and reward caps of an init answer (unless the answer carries an error text), turns the
// scenario part of an answer into one list of showing rules per ad unit type in use, has the SDK
// core start every ad network those rules name (each network once per process), and, once every
// asked network has answered, hands each list to the showing scenario of its type. The first
// hand-over of the process is held until the SDK centre's start-up calls the continuation it is
// given (the first-initialisation hook).
//
// A rule list waiting for its hand-over is replaced by a newer answer's list of the same type (of
// two queues of one type in one answer the first wins). A network that has not answered its
// start-up within kNetworkInitTimeout seconds counts as rejected (CheckNetworkInitTimeouts).
//
// Threads: main thread. OnAddNetworkInit may be called on any thread (plug-in answers); off the
// main thread it is passed to the main-thread dispatcher (UMTD) and runs there.

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "sdk/base/a_rule.h"
#include "sdk/base/e_ad_network_type.h"
#include "sdk/base/e_ad_unit_type.h"
#include "sdk/net/net_callbacks.h"
#include "sdk/seam/dl_on_done.h"

namespace Vemu {

class Qurator {
 public:
  enum class EAdNetworkInitStatus : std::int32_t {
    _WAITING_ANSWER = 0,
    _REJECTED = 1,
    _INITED = 2,
  };

  class AdNetworkInitStatus {
   public:
    void SetStatus(bool _isPermissionReceived) {
      me_adNetworkInitStatus =
          _isPermissionReceived ? EAdNetworkInitStatus::_INITED : EAdNetworkInitStatus::_REJECTED;
    }
    [[nodiscard]] EAdNetworkInitStatus _eAdNetworkInitStatus() const {
      return me_adNetworkInitStatus;
    }

   private:
    EAdNetworkInitStatus me_adNetworkInitStatus = EAdNetworkInitStatus::_WAITING_ANSWER;
  };

  // Makes the curator if there is none, keeping `_onDone` as the first-initialisation hook; a
  // second call does nothing. Call on the main thread.
  static void Create(DL_OnDoneOnDone _onDone);
  [[nodiscard]] static Qurator* _this() { return mi_this; }
  // Forgets the curator (tests).
  static void Destroy();

  // The callback for init requests: OnInit with the answer and the ad unit type asked for.
  [[nodiscard]] static DL_OnReceive OnInitCallback();
  // The callback for scenario fetches: OnScenarioGet with the answer, the type, not default.
  [[nodiscard]] static DL_OnReceive OnScenarioGetCallback();
  // The callback for reward events: OnRewardData.
  [[nodiscard]] static DL_OnReceive OnRewardDataCallback();

  // True once an init answer has been read without failure (false again after an unreadable
  // one; an empty one leaves it).
  [[nodiscard]] bool _isInitDone() const { return m_isInitDone; }

  // Every init answer ("" when the request and the reserve failed): applies its settings, then
  // reads its scenarios, asking for the networks they name.
  void OnInit(const std::string& _json, EAdUnitType::E _eAdUnitType);
  void OnScenarioGet(const std::string& _json, EAdUnitType::E _eAdUnitType, bool _isDefault);
  // The reward event's answer: stored caps, or a crash report for an empty answer.
  void OnRewardData(const std::string& _json, const std::any& _);
  // A network's start-up answer (any thread, see above).
  void OnAddNetworkInit(EAdNetworkType::E _eAdNetworkType, bool _isPermissionReceived);
  // Networks asked before `_now` - kNetworkInitTimeout (AdClock seconds) and still waiting are
  // answered as rejected, so that no answer holds the rules back for ever.
  void CheckNetworkInitTimeouts(std::int64_t _now);
  static constexpr std::int64_t kNetworkInitTimeout = 10;

  // Reads the queues of an answer into rule lists (see TQurator_Scenario::ParseScenario for the
  // fallbacks); with the network flag (init answers) the networks are asked for first.
  void ParseScenarioNew(EAdUnitType::E _eAdUnitType, std::string_view _json, bool _isDefault,
                        bool _isAccessPermissionsAddNewNetwotk);

  // For diagnostics and tests.
  [[nodiscard]] bool HasWaitingRules(EAdUnitType::E _eAdUnitType) const {
    return md_scenarioRulesAdType.contains(_eAdUnitType);
  }
  [[nodiscard]] const std::map<EAdNetworkType::E, AdNetworkInitStatus>& NetworkStatus() const {
    return md_adNetworkInitStatus;
  }
  [[nodiscard]] EAdUnitType::E _eAdUnitTypeWaiting() const { return me_adUnitType; }

 private:
  explicit Qurator(DL_OnDoneOnDone _onDone);

  void SetInScenarioNewRules(EAdUnitType::E _eAdUnitType);
  void SetInScenarioNewRules2(EAdUnitType::E _eAdUnitType);
  void HandOver(EAdUnitType::E _eAdUnitType);
  [[nodiscard]] bool IsAnyNetworkWaiting() const;

  static Qurator* mi_this;

  DL_OnDoneOnDone mDL_onDone;
  bool m_isInitDone = false;
  std::map<EAdUnitType::E, std::vector<std::shared_ptr<ARule>>> md_scenarioRulesAdType;
  std::map<EAdNetworkType::E, AdNetworkInitStatus> md_adNetworkInitStatus;
  // The networks asked for already: each is asked once per process.
  std::set<EAdNetworkType::E> ms_adNetworkAsked;
  // When each network still waiting was asked (AdClock seconds).
  std::map<EAdNetworkType::E, std::int64_t> md_adNetworkAskedAt;
  EAdUnitType::E me_adUnitType = EAdUnitType::_ERROR;
  std::thread::id m_mainThread;
};

}  // namespace Vemu
