/*
 * Relays TCP connections to a backend on the loopback address while recording the header lines of
 * each HTTP request. AcceptLoop gives every accepted connection a tag and a thread of its own;
 * Relay reads the request head, stores its lines under the tag, forwards the rewritten request and
 * then copies bytes both ways until the answer ends. Take must be called while the connection is
 * still being relayed, since Relay drops whatever is left at its end. One mutex guards the stored
 * lines and the list of threads, and an atomic flag tells all loops to finish.
 */
#include "tools/refserver/header_tap.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

namespace refserver {
namespace {

// A head that reaches this size without its blank line is passed on as it came, with no tag and no
// recorded lines.
constexpr std::size_t kMaxHead = 64 * 1024;

// send may take only part of the data, so it repeats with the rest. MSG_NOSIGNAL turns a closed
// peer into an error return; otherwise SIGPIPE would end the process.
bool SendAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The colon must follow the name directly, so "Connection-Id: 1" is not taken for "Connection".
// The length check also keeps std::equal inside the line.
bool NameIs(std::string_view line, std::string_view name) {
  if (line.size() <= name.size() || line[name.size()] != ':') return false;
  return std::equal(name.begin(), name.end(), line.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

int ConnectBackend(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  const int yes = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  return fd;
}

}  // namespace

HeaderTap::~HeaderTap() {
  Stop();
}

bool HeaderTap::Start(const std::string& host, int port, int backendPort) {
  m_backendPort = backendPort;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
  // The name may resolve to several addresses; the first that can be bound is used and the rest
  // are left alone.
  for (addrinfo* a = found; a != nullptr && m_listener < 0; a = a->ai_next) {
    const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) continue;
    const int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);  // restarts over TIME_WAIT only
    if (::bind(fd, a->ai_addr, a->ai_addrlen) == 0 && ::listen(fd, 64) == 0) {
      m_listener = fd;
    } else {
      ::close(fd);
    }
  }
  ::freeaddrinfo(found);
  if (m_listener < 0) return false;
  // Asks the socket for its port, because with port 0 the system has chosen one.
  sockaddr_storage bound{};
  socklen_t length = sizeof bound;
  ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&bound), &length);
  m_port = bound.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port)
                                       : ntohs(reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
  m_acceptor = std::thread([this] { AcceptLoop(); });
  return true;
}

// The order matters. The flag and the shutdown wake the acceptor, and the descriptor is closed
// only after the join, so accept cannot run on a number that has been reused. With the acceptor
// gone no relay can be added. A second call returns at once.
void HeaderTap::Stop() {
  if (m_listener < 0) return;
  m_stop = true;
  ::shutdown(m_listener, SHUT_RDWR);
  if (m_acceptor.joinable()) m_acceptor.join();
  ::close(m_listener);
  m_listener = -1;
  std::vector<RelayThread> relays;
  {
    const std::lock_guard lock(m_mutex);
    relays.swap(m_relays);
  }
  // Joined without the lock, because a relay takes the same mutex before it ends and would
  // otherwise wait for ever.
  for (RelayThread& r : relays) r.thread.join();
}

std::vector<std::string> HeaderTap::Take(std::string_view tag) {
  const std::lock_guard lock(m_mutex);
  const auto it = m_lines.find(tag);
  if (it == m_lines.end()) return {};
  std::vector<std::string> lines = std::move(it->second);
  m_lines.erase(it);
  return lines;
}

void HeaderTap::AcceptLoop() {
  while (!m_stop) {
    const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) {
      if (m_stop || errno == EBADF || errno == EINVAL) return;
      continue;
    }
    const std::string tag = std::to_string(m_nextTag++);
    auto done = std::make_shared<std::atomic<bool>>(false);
    const std::lock_guard lock(m_mutex);
    // Joining under the lock is possible here because a thread sets its flag after Relay has
    // returned, when it no longer needs the mutex.
    std::erase_if(m_relays, [](RelayThread& r) {
      if (!*r.done) return false;
      r.thread.join();
      return true;
    });
    m_relays.push_back({std::thread([this, client, tag, done] {
                          Relay(client, tag);
                          *done = true;
                        }),
                        done});
  }
}

void HeaderTap::Relay(int client, std::string tag) {
  std::string head;
  std::size_t end = std::string::npos;
  char buffer[16 * 1024];
  // Waits in steps of 100 ms so that Stop is noticed even when the client sends nothing.
  while (end == std::string::npos && head.size() < kMaxHead && !m_stop) {
    pollfd p{client, POLLIN, 0};
    if (::poll(&p, 1, 100) <= 0) continue;
    const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    head.append(buffer, static_cast<std::size_t>(n));
    // Not HTTP (a TLS handshake, say): passed on untouched, for the server to refuse.
    if (!std::isupper(static_cast<unsigned char>(head[0]))) break;
    // Searched from the start each time, as the blank line may be split between two reads.
    end = head.find("\r\n\r\n");
  }
  const bool plain = end != std::string::npos;
  // A client that closed without sending a byte costs no backend connection.
  const int backend = plain || !head.empty() ? ConnectBackend(m_backendPort) : -1;
  if (backend < 0) {
    ::close(client);
    return;
  }
  // Request line, the header lines as they came, then the body bytes already read.
  std::vector<std::string> lines;
  std::string forwarded = plain ? std::string() : head;
  std::size_t start = 0;
  bool first = true;
  // The last header line ends exactly at end, so start then moves past it and the loop stops
  // before the blank line.
  while (plain && start < end) {
    const std::size_t eol = head.find("\r\n", start);
    const std::string line = head.substr(start, eol - start);
    start = eol + 2;
    if (first) {
      forwarded = line + "\r\n";
      first = false;
      continue;
    }
    lines.push_back(line);
    // Both headers are written anew below, so the backend sees one value of each; the recorded
    // lines still hold what the client sent.
    if (!NameIs(line, "Connection") && !NameIs(line, kTagHeader)) forwarded += line + "\r\n";
  }
  if (plain) {
    forwarded += std::string("Connection: close\r\n") + kTagHeader + ": " + tag + "\r\n\r\n";
    forwarded += head.substr(end + 4);
    // Stored before the request is sent, or the handler could ask for the tag before its lines are
    // there.
    const std::lock_guard lock(m_mutex);
    m_lines[tag] = std::move(lines);
  }
  bool open[2] = {SendAll(backend, forwarded), true};  // client -> backend, backend -> client
  while ((open[0] || open[1]) && !m_stop) {
    pollfd p[2] = {{client, static_cast<short>(open[0] ? POLLIN : 0), 0},
                   {backend, static_cast<short>(open[1] ? POLLIN : 0), 0}};
    if (::poll(p, 2, 100) <= 0) continue;
    for (int side = 0; side < 2; ++side) {
      if (!open[side] || (p[side].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
      const int from = side == 0 ? client : backend;
      const int to = side == 0 ? backend : client;
      const ssize_t n = ::recv(from, buffer, sizeof buffer, 0);
      if (n <= 0 || !SendAll(to, std::string_view(buffer, static_cast<std::size_t>(n)))) {
        // A client that has finished sending closes only its own direction; the answer still flows
        // back.
        open[side] = false;
        ::shutdown(to, SHUT_WR);
        if (side == 1) open[0] = false;  // the answer is complete: nothing more goes in
      }
    }
  }
  ::close(backend);
  ::close(client);
  // Tags of requests the server never handled (a broken request) are not kept for ever.
  const std::lock_guard lock(m_mutex);
  m_lines.erase(tag);
}

}  // namespace refserver
