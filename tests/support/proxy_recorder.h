#pragma once
// Records the calls that Java code makes on a proxy, with the calling thread, and lets a test wait
// (with a generous limit, never as a timing check) until a number of them has arrived.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/bridge/java_proxy.h"

namespace kg_test {

struct ProxyCall {
  std::string method;
  engine::JavaArgs args;
  std::thread::id thread;
};

class ProxyRecorder {
 public:
  explicit ProxyRecorder(std::string interfaceName)
      : m_proxy(std::move(interfaceName),
                [this](std::string_view method, const engine::JavaArgs& args) {
                  const std::lock_guard lock(m_mutex);
                  m_calls.push_back({std::string(method), args, std::this_thread::get_id()});
                  m_arrived.notify_all();
                }) {}

  [[nodiscard]] const engine::JavaProxyRef& Ref() const { return m_proxy.Ref(); }

  // True once at least `count` calls have arrived (false after 10 s).
  bool WaitFor(std::size_t count) {
    std::unique_lock lock(m_mutex);
    return m_arrived.wait_for(lock, std::chrono::seconds(10),
                              [&] { return m_calls.size() >= count; });
  }
  [[nodiscard]] std::vector<ProxyCall> Calls() const {
    const std::lock_guard lock(m_mutex);
    return m_calls;
  }
  [[nodiscard]] std::vector<std::string> Methods() const {
    const std::lock_guard lock(m_mutex);
    std::vector<std::string> names;
    for (const ProxyCall& c : m_calls) names.push_back(c.method);
    return names;
  }

 private:
  mutable std::mutex m_mutex;
  std::condition_variable m_arrived;
  std::vector<ProxyCall> m_calls;
  engine::JavaProxy m_proxy;  // last: gone first, so no call arrives into a dead recorder
};

}  // namespace kg_test
