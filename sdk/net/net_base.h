#pragma once
// The request layer's transport: sends request records (NetInfo) as HTTP requests through the
// engine's HTTP client, routes them by command, retries the queued ones, inflates compressed
// answers and hands every answer to its callback; it also runs the analytics channel.
//
// Routing. Configuration, install, rate-app and reward requests go out at once (any number in
// flight). A session report goes out at once and, while in flight, holds back the start of the
// queue. Every other request (ad events, crash reports) joins one queue that is sent one record at
// a time, strictly in order; the head stays queued until the server has taken it and is retried
// every 8.9 s of frame time after each failure. At most 233 records wait; more are dropped.
//
// Failure. A request fails on any network error, HTTP error status, time-out (settings), an answer
// past the size caps, or a compressed answer that cannot be inflated; every failure takes the
// same path (an init request falls back to the reserve server once; queued reports are retried;
// callbacks get ""), so nothing waits for ever.
//
// The client is polled from an early frame hook of the routine host's world; every request is a
// routine on the routine host and ends with it. Log lines name the command, the host and the
// outcome only: never the query (account id, token), the fields (client id) or a body.
// Main thread only. The routine host and its world must outlive this object.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/net/http_client.h"
#include "engine/routine/routine.h"
#include "sdk/net/commands.h"
#include "sdk/net/net_info.h"
#include "sdk/net/net_settings.h"

namespace engine {
class Component;
}

namespace Vemu {

class IDevInfo;

class NetBase {
 public:
  static constexpr float kRetryDelaySeconds = 8.9f;
  static constexpr float kEventsPeriodSeconds = 5.5f;
  // A record is dropped when this many already wait.
  static constexpr std::size_t kQueueFull = 233;

  NetBase(const NetBase&) = delete;
  NetBase& operator=(const NetBase&) = delete;
  // Stops the routines this layer started and leaves the frame; requests in flight are dropped
  // without callbacks.
  virtual ~NetBase();

  // For diagnostics and tests.
  [[nodiscard]] std::size_t QueuedCount() const { return ml_netOthers.size(); }
  [[nodiscard]] std::size_t EventsCount() const { return ml_events.size(); }
  [[nodiscard]] bool IsSendAndWait() const { return m_isSendAndWait; }
  [[nodiscard]] const std::string& _uID() const { return m_uID; }
  [[nodiscard]] const std::string& _urlRequestEvents() const { return m_urlRequestEvents; }
  [[nodiscard]] const NetSettings& Settings() const { return m_settings; }
  [[nodiscard]] engine::HttpClient& Client() { return m_client; }

 protected:
  NetBase(engine::Component& _routineHost, NetSettings _settings);

  // Routes a record (see above).
  void Send(std::shared_ptr<NetInfo> _netInfo);
  engine::Routine IESend(std::shared_ptr<NetInfo> _netInfo, bool _isDelay);
  engine::Routine IESendGet(std::shared_ptr<NetInfo> _netInfo);
  // The routine both build: waits the retry delay if asked, sends, inflates a compressed answer
  // and finishes the record.
  engine::Routine SendAndFinish(std::shared_ptr<NetInfo> _netInfo, engine::HttpRequest _request,
                                bool _isGzip, bool _isDelay);
  void SendFinish(const std::shared_ptr<NetInfo>& _netInfo, bool _status, const std::string& _json);
  // Ad events and crash reports: sent one at a time from the queue.
  [[nodiscard]] static bool IsQueuedCommand(Commands::E _command);
  // Starts the queue's head unless it is already being sent.
  void IsNextOthers(bool _isDelay);
  // The text of a gzip answer, or empty when it cannot be inflated or passes the size cap.
  [[nodiscard]] std::optional<std::string> Decompress(
      std::span<const std::uint8_t> _byteData) const;

  // The analytics channel.
  void StartEvents(std::string _uId, int _digit);
  [[nodiscard]] bool IsEventsStarted() const { return m_routineEvents.IsValid(); }
  void AddEventText(std::string _event) { ml_events.push_back(std::move(_event)); }

  // The device record, or one with the values of a record not yet completed.
  [[nodiscard]] static const IDevInfo& Device();
  // Starts a routine of this layer on the host (invalid handle when the host is inactive).
  engine::RoutineHandle StartRoutine(engine::Routine _routine, std::string_view _name);
  [[nodiscard]] bool IsRunning(engine::RoutineHandle _handle) const;
  void LogOutcome(const NetInfo& _netInfo, const char* _outcome, bool _isOk) const;
  // One warning line with the command, the host, the HttpResult and the status.
  void LogFailure(const NetInfo& _netInfo, const engine::HttpTransfer& _transfer) const;

  engine::Component* m_routineHost;
  NetSettings m_settings;
  engine::HttpClient m_client;

 private:
  engine::Routine IEEvents();
  void OnReceiveSendEvents(const std::string& _json, bool _status);
  [[nodiscard]] std::string ReserveUrl() const;

  engine::World* m_world;
  engine::World::HookId m_pollHook = 0;
  std::vector<engine::RoutineHandle> m_routines;  // every routine started, for the destructor

  engine::RoutineHandle m_routineSessions;
  bool m_isOfflineNoted = false;
  std::deque<std::shared_ptr<NetInfo>> ml_netOthers;
  engine::RoutineHandle m_routineOthers;
  std::string m_uID = "0";
  std::string m_urlRequestEvents;
  std::vector<std::string> ml_events;
  engine::RoutineHandle m_routineEvents;
  bool m_isSendAndWait = false;
  // How many events the batch in flight carries: the most the server's count may take off.
  std::size_t m_eventsInFlight = 0;
};

}  // namespace Vemu
