#pragma once
// The reference server: a local stand-in for every server the SDK talks to, speaking each command,
// path and field of the wire protocol, recording every request it receives and injecting faults on
// request. For development and tests only; it binds to the loopback address unless told otherwise.
//
//   RefServer server({.port = 0});          // 0: any free port
//   if (!server.Start()) ...;
//   client.Send(HttpRequest::Get(server.BaseUrl() + "/stat/init/0/42"));
//   server.AddFault({.path = "/api/init", .kind = FaultKind::Status, .number = 503});
//   server.Requests();                      // what arrived, in order
//
// The control endpoints (not recorded): POST /_control/fault (a fault object or an array of them,
// see FaultTable), GET /_control/faults, GET /_control/requests[?path=P], POST /_control/reset.
// Handlers run on the server's own threads; every method here is thread-safe.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tools/refserver/fault_table.h"
#include "tools/refserver/request_log.h"

namespace refserver {

struct RefServerOptions {
  std::string host = "127.0.0.1";
  int port = 0;                        // 0 picks a free port
  std::filesystem::path dataDir{};     // empty: DefaultDataDir()
  std::filesystem::path recordFile{};  // empty: requests are kept in memory only
  std::filesystem::path faultsFile{};  // empty: no faults at start
};

class RefServer {
 public:
  explicit RefServer(RefServerOptions options = {});
  RefServer(const RefServer&) = delete;
  RefServer& operator=(const RefServer&) = delete;
  ~RefServer();

  // Binds and starts serving on a thread of its own; an object starts once (a second call returns
  // whether it is running). False (and logged) when the port cannot be bound, the data folder is
  // missing, or the record or faults file cannot be used.
  bool Start();
  // Ends delayed answers at once, closes the port and waits for the handler threads.
  void Stop();
  [[nodiscard]] bool IsRunning() const;

  [[nodiscard]] int Port() const;
  // "http://host:port", for composing request addresses.
  [[nodiscard]] std::string BaseUrl() const;

  void AddFault(Fault fault);
  [[nodiscard]] std::vector<RecordedRequest> Requests() const;
  // Clears faults and recorded requests (the record file keeps its lines).
  void Reset();

  // The sample data folder next to the server's sources.
  [[nodiscard]] static std::filesystem::path DefaultDataDir();

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace refserver
