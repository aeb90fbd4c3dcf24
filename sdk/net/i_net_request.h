#pragma once
// What the SDK asks of its servers, as one process-wide request layer (NetRequest::_this()).
// Immediate requests (configuration, install, reward, rate-app, session) go out at once; ad events
// and crash reports wait in one queue and go one at a time, in order, retried every 8.9 seconds of
// frame time until the server takes them (at most 233 wait; more are dropped). Analytics events
// are gathered and sent as one batch every 5.5 seconds once the channel is started.
//
// Every callback is called exactly once, on the main thread, with "" when the request failed.
// Main thread only.

#include <string_view>

#include "sdk/base/e_ad_network_type.h"
#include "sdk/base/e_ad_unit_price.h"
#include "sdk/base/e_ad_unit_type.h"
#include "sdk/net/net_callbacks.h"

namespace Vemu {

class INetRequest {
 public:
  INetRequest() = default;
  INetRequest(const INetRequest&) = delete;
  INetRequest& operator=(const INetRequest&) = delete;
  virtual ~INetRequest() = default;

  // The install event; a success clears the local store's first-start flag.
  virtual void OnInstallRefferer(std::string_view _installRefferer) = 0;
  // Configuration init: the answer (or the reserve copy's, or "") goes to `_onReceive` with the
  // ad unit type as its extra value. `_eAdUnitTypeList` is "0,1,3" or "" (left out).
  virtual void QuratorInit(DL_OnReceive _onReceive, EAdUnitType::E _eAdUnitType,
                           std::string_view _eAdUnitTypeList, int _isQueueReset) = 0;
  virtual void QuratorScenarioGet(DL_OnReceive _onReceive, EAdUnitType::E _eAdUnitType,
                                  int _isQueueReset) = 0;
  // Play time in seconds; while it is in flight the queue does not start.
  virtual void SendSessionTime(int _sessionTime) = 0;

  // Ad events (queued).
  virtual void SendEventLoaded(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType,
                               EAdUnitPrice _eAdUnitPrice, std::string_view _vemuAdId) = 0;
  virtual void SendEventLoadFailed(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType,
                                   EAdUnitPrice _eAdUnitPrice, std::string_view _vemuAdId,
                                   int _errorCode) = 0;
  virtual void SendEventShowing(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType,
                                EAdUnitPrice _eAdUnitPrice, int _ruleId,
                                std::string_view _vemuAdId) = 0;
  virtual void SendEventShowingError(EAdNetworkType::E _eAdNetworkType, int _adUnitPrice,
                                     std::string_view _vemuAdId, EAdUnitType::E _eAdUnitType,
                                     std::string_view _messageError) = 0;
  virtual void SendEventClick(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType,
                              EAdUnitPrice _eAdUnitPrice, int _ruleId,
                              std::string_view _vemuAdId) = 0;
  // Immediate; the answer (reward caps, or "") goes to `_onReceive` without an extra value.
  virtual void SendEventRewarded(DL_OnReceive _onReceive, EAdNetworkType::E _eAdNetworkType,
                                 EAdUnitPrice _eAdUnitPrice, int _ruleId,
                                 std::string_view _vemuAdId, bool _isIgnore) = 0;
  // Immediate; `_rateResult` is the EButtonResponse of the rate-app question.
  virtual void SendRateAppResult(DL_OnReceive _onReceive, int _rateResult) = 0;

  // Crash reports (queued; not even built while the queue is full).
  virtual void CrashError(std::string_view _className, std::string_view _methodName,
                          std::string_view _code, std::string_view _messageCodeError) = 0;
  virtual void CrashWarn(std::string_view _className, std::string_view _methodName,
                         std::string_view _code, std::string_view _messageCodeError) = 0;
  virtual void SendCrashReport(std::string_view _crashDetails, std::string_view _messageError) = 0;

  // Starts the analytics channel once (later calls are ignored) and answers true at once.
  virtual void SetEventsUID(Dl_OnEvents _onEvents, std::string_view _uId) = 0;
  // Appends one analytics event, stamped now; it waits until the channel runs.
  virtual void AddEvents(std::string_view _name, std::string_view _subName, std::string_view _extra,
                         float _value) = 0;
};

}  // namespace Vemu
