/*
 * Carries a request record from Send to SendFinish. Send picks a path by command, IESend or
 * IESendGet builds the POST or GET, and SendAndFinish awaits the transfer and hands a status and a
 * text to SendFinish, which calls back, turns to the reserve address or starts the next queued
 * record. The queue ml_netOthers and the handles m_routineOthers and m_routineSessions decide
 * together when a queued record may go. IEEvents bypasses that queue: it posts ml_events in
 * batches, and they stay there until OnReceiveSendEvents takes off what the server counted.
 */
#include "sdk/net/net_base.h"

#include <algorithm>
#include <any>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/net/gzip.h"
#include "sdk/net/db_local.h"
#include "sdk/net/dev_info.h"
#include "sdk/net/net_request.h"
#include "sdk/net/net_urls.h"
#include "sdk/net/t_events.h"
#include "sdk/seam/i_rodo_zor.h"

namespace Vemu {
namespace {

// Decides both the Accept-Encoding header and whether the answer is inflated, so the two cannot
// disagree. The reserve GET is compressed too, but IESendGet says so itself.
bool IsGzipCommand(Commands::E _command) {
  return _command == Commands::_QURATOR_INIT || _command == Commands::_QURATOR_SCENARIO_GET;
}

engine::HttpSettings ClientSettings(const NetSettings& _settings) {
  engine::HttpSettings http;
  http.connectTimeoutSeconds = _settings.m_connectTimeoutSeconds;
  http.totalTimeoutSeconds = _settings.m_totalTimeoutSeconds;
  http.stallTimeoutSeconds = _settings.m_stallTimeoutSeconds;
  // The larger of the two caps, because this one client has to allow both sizes; SendAndFinish
  // narrows its own requests to m_maxAnswerBytes.
  http.maxBodyBytes = std::max(_settings.m_maxAnswerBytes, _settings.m_maxVideoBytes);
  return http;
}

void CallBack(const NetInfo& _netInfo, const std::string& _json, const std::any& _extra) {
  if (_netInfo._onReceive()) _netInfo._onReceive()(_json, _extra);
}

}  // namespace

// m_client is built from m_settings, not from the parameter, which has been moved from by then.
// This relies on m_settings being declared before m_client.
NetBase::NetBase(engine::Component& _routineHost, NetSettings _settings)
    : m_routineHost(&_routineHost),
      m_settings(std::move(_settings)),
      m_client(ClientSettings(m_settings)),
      m_world(&_routineHost.Object().GetWorld()) {
  m_pollHook = m_world->AddFrameHook(engine::FramePhase::Early, [this] { m_client.Poll(); });
}

// The routines and the frame hook both use this object, so they must be gone before its members
// are destroyed.
NetBase::~NetBase() {
  for (const engine::RoutineHandle handle : m_routines) m_routineHost->StopRoutine(handle);
  m_world->RemoveFrameHook(m_pollHook);
}

const IDevInfo& NetBase::Device() {
  const IDevInfo* device = DevInfo::_this();
  return device != nullptr ? *device : DevInfo::Unknown();
}

// Finished handles are swept out only once 64 have gathered, which keeps the list short without a
// search at each start. Running ones stay, so the list can pass 64.
engine::RoutineHandle NetBase::StartRoutine(engine::Routine _routine, std::string_view _name) {
  if (m_routines.size() >= 64) {
    std::erase_if(m_routines, [this](engine::RoutineHandle h) { return !IsRunning(h); });
  }
  const engine::RoutineHandle handle = m_routineHost->StartRoutine(std::move(_routine), _name);
  if (handle.IsValid()) m_routines.push_back(handle);
  return handle;
}

// A handle that was reset, or whose start failed, counts as not running, so the next Send can
// start the queue again.
bool NetBase::IsRunning(engine::RoutineHandle _handle) const {
  return _handle.IsValid() && m_routineHost->IsRoutineRunning(_handle);
}

// `_isOk` chooses the log level only. Drops for a full queue or offline mode pass true to stay out
// of the warnings.
void NetBase::LogOutcome(const NetInfo& _netInfo, const char* _outcome, bool _isOk) const {
  const std::string host = NetUrls::Host(_netInfo._urlRequest());
  if (_isOk) {
    engine::Log::Debug("sdk", "request %s to %s: %s", Commands::GetName(_netInfo._eNetCommand()),
                       host.c_str(), _outcome);
  } else {
    engine::Log::Warning("sdk", "request %s to %s: %s", Commands::GetName(_netInfo._eNetCommand()),
                         host.c_str(), _outcome);
  }
}

void NetBase::LogFailure(const NetInfo& _netInfo, const engine::HttpTransfer& _transfer) const {
  // The result and the status only: the address's query holds the account id and token.
  const std::string host = NetUrls::Host(_netInfo._urlRequest());
  engine::Log::Warning("sdk", "request %s to %s failed: %s, status %d",
                       Commands::GetName(_netInfo._eNetCommand()), host.c_str(),
                       engine::ToString(_transfer.Result()), _transfer.Status());
}

// Analytics batches must not come through here: they would join the queue, and SendFinish does not
// pop the queue for _EVENTS.
void NetBase::Send(std::shared_ptr<NetInfo> _netInfo) {
  switch (_netInfo->_eNetCommand()) {
    case Commands::_QURATOR_INIT:
    case Commands::_QURATOR_SCENARIO_GET:
    case Commands::_EVENT_INSTALL:
    case Commands::_EVENT_RATE_APP:
    case Commands::_EVENT_REWARD:
      StartRoutine(IESend(std::move(_netInfo), false), "IESend");
      return;
    case Commands::_SESSION_TIME:
      m_routineSessions = StartRoutine(IESend(std::move(_netInfo), false), "IESend");
      return;
    default:
      break;
  }
  // The head counts too, even while it is being sent: with 232 records held one more is taken,
  // with 233 it is dropped.
  if (ml_netOthers.size() >= kQueueFull) {
    // Quietly: a full queue means many more reports are on their way.
    LogOutcome(*_netInfo, "dropped, the queue is full", true);
    return;
  }
  ml_netOthers.push_back(std::move(_netInfo));
  // If either routine runs, the record just waits, and that routine's SendFinish moves the queue
  // on. m_routineOthers also covers the retry delay, so a new report does not cut the 8.9 seconds
  // short.
  if (!IsRunning(m_routineOthers) && !IsRunning(m_routineSessions)) {
    m_routineOthers = StartRoutine(IESend(ml_netOthers.front(), false), "IESend");
  }
}

// Not a coroutine itself: it builds the request at once, even for a delayed retry, and returns the
// routine of SendAndFinish. The command, address and fields are read before `_netInfo` is moved
// away.
engine::Routine NetBase::IESend(std::shared_ptr<NetInfo> _netInfo, bool _isDelay) {
  const bool isGzip = IsGzipCommand(_netInfo->_eNetCommand());
  engine::HttpRequest request =
      engine::HttpRequest::Post(_netInfo->_urlRequest(), _netInfo->_postParams());
  request.headers.push_back({"Accept-Encoding", isGzip ? "gzip" : ""});
  return SendAndFinish(std::move(_netInfo), std::move(request), isGzip, _isDelay);
}

engine::Routine NetBase::IESendGet(std::shared_ptr<NetInfo> _netInfo) {
  engine::HttpRequest request = engine::HttpRequest::Get(_netInfo->_urlRequest());
  request.headers.push_back({"Accept-Encoding", "gzip"});
  return SendAndFinish(std::move(_netInfo), std::move(request), true, false);
}

// The parameters are taken by value because the coroutine outlives the call that made it; its own
// shared_ptr keeps the record alive across the waits, even after the queue has let go of it.
engine::Routine NetBase::SendAndFinish(std::shared_ptr<NetInfo> _netInfo,
                                       engine::HttpRequest _request, bool _isGzip, bool _isDelay) {
  if (_isDelay) co_await engine::WaitSeconds{kRetryDelaySeconds};
  if (NetUrls::Host(_netInfo->_urlRequest()).empty()) {
    // No server address is set: the SDK runs offline on what it has stored. Nothing is looked up
    // or sent, and the log says so once rather than at every report.
    co_await engine::NextFrame{};
    if (!m_isOfflineNoted) {
      m_isOfflineNoted = true;
      engine::Log::Info("sdk", "offline: no server address is set, nothing is sent");
    }
    LogOutcome(*_netInfo, "offline", true);
    // A queued report (ad event, crash report) would be retried every few seconds for the whole
    // session with nothing to take it: it is let go, and the queue goes on. Requests with an
    // answer hear "" as after any failure.
    SendFinish(_netInfo, IsQueuedCommand(_netInfo->_eNetCommand()), "");
    co_return;
  }
  _request.maxBodyBytes = m_settings.m_maxAnswerBytes;
  const std::shared_ptr<engine::HttpTransfer> transfer = m_client.Send(std::move(_request));
  co_await transfer->WaitDone();
  if (!transfer->IsSuccess()) {
    LogFailure(*_netInfo, *transfer);
    SendFinish(_netInfo, false, "");
    co_return;
  }
  // An empty compressed answer is answered like a failed one: the caller hears "" (and the
  // curator uses its stored scenarios) whatever the request carried.
  if (_isGzip && transfer->Body().empty()) {
    LogOutcome(*_netInfo, "empty answer", false);
    SendFinish(_netInfo, false, "");
    co_return;
  }
  if (!_isGzip) {
    LogOutcome(*_netInfo, "ok", true);
    SendFinish(_netInfo, true, std::string(transfer->BodyText()));
    co_return;
  }
  const std::optional<std::string> text = Decompress(transfer->Body());
  LogOutcome(*_netInfo, text ? "ok" : "answer cannot be inflated", text.has_value());
  SendFinish(_netInfo, text.has_value(), text.value_or(""));
}

// The answer cap applies twice: to the body as received and, here, to the inflated text, so a
// small body cannot grow past it.
std::optional<std::string> NetBase::Decompress(std::span<const std::uint8_t> _byteData) const {
  return engine::Gzip::InflateText(_byteData, m_settings.m_maxAnswerBytes);
}

std::string NetBase::ReserveUrl() const {
  const IRodoZor* ads = IRodoZor::_this();
  return NetUrls::Reserve(m_settings._URL_QURATOR_RESERVE, Device().STORE_TYPE(),
                          ads != nullptr ? ads->_rodoZorAccountId() : std::string());
}

// Must agree with the default branch of Send and the tail of SendFinish. A queued command left out
// here would be retried without end while offline.
bool NetBase::IsQueuedCommand(Commands::E _command) {
  switch (_command) {
    case Commands::_EVENT_ON_LOADED:
    case Commands::_EVENT_LOAD_FAILED:
    case Commands::_EVENT_SHOWING:
    case Commands::_EVENT_SHOW_ERROR:
    case Commands::_EVENT_CLICK:
    case Commands::_CRASH_REPORT:
      return true;
    default:
      return false;
  }
}

// Runs as the last step of the request's own routine. `_json` is "" on failure, and most callbacks
// get it without the status, so they tell a failure by the empty text.
void NetBase::SendFinish(const std::shared_ptr<NetInfo>& _netInfo, bool _status,
                         const std::string& _json) {
  switch (_netInfo->_eNetCommand()) {
    case Commands::_QURATOR_INIT:
      // The text is tested as well as the status, since a compressed body can inflate successfully
      // to nothing.
      if (!_status || _json.empty()) {
        _netInfo->SetReserve(ReserveUrl());
        StartRoutine(IESendGet(_netInfo), "IESendGet");
      } else {
        CallBack(*_netInfo, _json, _netInfo->_objectExtra());
      }
      return;
    case Commands::_QURATOR_SCENARIO_GET:
    case Commands::_QURATOR_RESERVE:
    case Commands::_EVENT_RATE_APP:
    case Commands::_EVENT_REWARD:
      CallBack(*_netInfo, _json, _netInfo->_objectExtra());
      return;
    case Commands::_SESSION_TIME:
      // After a failure the queue's head goes again after the retry delay, as after a failed
      // queued report, rather than waiting for some later report to start it.
      m_routineSessions = {};
      IsNextOthers(!_status);
      return;
    // A failed install report is not retried here. The first-start flag stays set, so the install
    // still counts as unreported.
    case Commands::_EVENT_INSTALL:
      if (_status) {
        if (IdbLocal* store = dbLocal::_this()) store->_firstStart(false);
      }
      return;
    case Commands::_EVENTS:
      // The extra value must stay a bool: the callback made in IEEvents reads it with
      // any_cast<bool>, which throws on another type.
      CallBack(*_netInfo, _json, std::any(_status));
      return;
    default:
      break;
  }
  // The routine this handle names is the one making this call and may still count as running.
  // Without the reset, IsNextOthers would take the head as being sent and start nothing.
  m_routineOthers = {};
  if (ml_netOthers.empty()) return;
  if (!_status) {
    // The failed record stays at the head, which keeps the order. With A, B and C queued, a
    // failure of A sends A again after the delay; a success removes A and sends B without one.
    m_routineOthers = StartRoutine(IESend(ml_netOthers.front(), true), "IESend");
    return;
  }
  ml_netOthers.pop_front();
  IsNextOthers(false);
}

void NetBase::IsNextOthers(bool _isDelay) {
  // A session report can finish while a queued record is in flight or waiting to retry; this check
  // keeps the head from being sent twice.
  if (ml_netOthers.empty() || IsRunning(m_routineOthers)) return;
  m_routineOthers = StartRoutine(IESend(ml_netOthers.front(), _isDelay), "IESend");
}

// To be called once, which IsEventsStarted lets the caller check: a second call would run two
// loops over the same ml_events.
void NetBase::StartEvents(std::string _uId, int _digit) {
  m_uID = _uId.empty() ? "0" : std::move(_uId);
  m_urlRequestEvents = NetUrls::Events(m_settings._URL_EVENTS, _digit);
  m_routineEvents = StartRoutine(IEEvents(), "IEEvents");
}

engine::Routine NetBase::IEEvents() {
  co_await engine::NextFrame{};
  while (true) {
    co_await engine::WaitSeconds{kEventsPeriodSeconds};
    // A tick with a batch still in flight is skipped, not made up for; new events gather for a
    // later tick. Sending now would repeat the events already on their way.
    if (ml_events.empty() || m_isSendAndWait) continue;
    auto batch = std::make_shared<NetInfo>(
        [this](const std::string& _json, const std::any& _object) {
          OnReceiveSendEvents(_json, std::any_cast<bool>(_object));
        },
        NetParams::Events(Device(), m_uID, NetParams::EventsData(ml_events)), m_urlRequestEvents);
    // Both values are set before the start, so they describe this batch whenever its answer comes.
    m_isSendAndWait = true;
    m_eventsInFlight = ml_events.size();
    StartRoutine(IESend(std::move(batch), false), "IESend");
  }
}

// Removes from the front as many events as the server counted. If 5 were sent and 2 added
// meanwhile, an answer of 3 leaves 4 for the next batch, while an answer of 6 is reported and
// removes nothing. After a failed request all events stay and go again.
void NetBase::OnReceiveSendEvents(const std::string& _json, bool _status) {
  if (_status) {
    const int count = TEvents::Parse(_json);
    // Against the batch that was sent: events added while it was in flight were never sent and
    // must not be taken off by the server's count.
    if (count < 0 || static_cast<std::size_t>(count) > m_eventsInFlight ||
        m_eventsInFlight > ml_events.size()) {
      NetRequest::CrashErrorIfAny("NetBase", "OnReceiveSendEvents", "402",
                                  "Result = " + std::to_string(count) + ", sent " +
                                      std::to_string(m_eventsInFlight) + ", pending " +
                                      std::to_string(ml_events.size()));
    } else {
      ml_events.erase(ml_events.begin(), ml_events.begin() + count);
    }
  }
  // Reached on success, failure and a bad count alike; while the flag is set, IEEvents sends no
  // further batch.
  m_isSendAndWait = false;
  m_eventsInFlight = 0;
}

}  // namespace Vemu
