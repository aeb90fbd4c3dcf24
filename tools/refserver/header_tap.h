#pragma once
// The reference server's front door: takes every connection on the public port, keeps the
// request's header lines exactly as they arrived (an empty "Accept-Encoding:" stays, where the
// HTTP library's parser drops it), and relays the connection to the server behind it. The request
// is passed on tagged with an id header (kTagHeader), by which the handler takes its raw lines,
// and with "Connection: close", so that every connection carries one request and one tag.
// Thread-safe; one thread accepts and one relays each connection.

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace refserver {

class HeaderTap {
 public:
  static constexpr const char* kTagHeader = "X-Refserver-Tap";

  HeaderTap() = default;
  HeaderTap(const HeaderTap&) = delete;
  HeaderTap& operator=(const HeaderTap&) = delete;
  ~HeaderTap();

  // Listens on host:port (0: any free port) and relays to 127.0.0.1:backendPort. False when the
  // address cannot be bound (a port in use is not shared: no SO_REUSEPORT).
  bool Start(const std::string& host, int port, int backendPort);
  // Closes the port and ends every relay.
  void Stop();
  [[nodiscard]] int Port() const { return m_port; }

  // The header lines (without the request line, without line ends) of the request with that
  // tag, once; empty for an unknown tag.
  [[nodiscard]] std::vector<std::string> Take(std::string_view tag);

 private:
  void AcceptLoop();
  void Relay(int client, std::string tag);

  int m_listener = -1;
  int m_port = 0;
  int m_backendPort = 0;
  std::atomic<bool> m_stop{false};
  std::atomic<unsigned long> m_nextTag{1};
  std::thread m_acceptor;
  struct RelayThread {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  std::mutex m_mutex;
  std::vector<RelayThread> m_relays;  // finished ones are joined as new ones start
  std::map<std::string, std::vector<std::string>, std::less<>> m_lines;
};

}  // namespace refserver
