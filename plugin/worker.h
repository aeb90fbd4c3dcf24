#pragma once
// One thread of the plug-in stand-in: runs posted tasks in the order they fall due (tasks due at
// the same moment in posting order), as a Java handler thread does. Each plug-in object owns one,
// so its callbacks arrive on a thread of its own.
//
// Stop drops what is pending, waits for the running task and ends the thread; posts after Stop
// are dropped. Stop from a task on the worker's own thread only marks it stopped.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace plugin {

class Worker {
 public:
  Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  ~Worker();

  void Post(std::chrono::milliseconds delay, std::function<void()> task);
  void Post(std::function<void()> task) { Post(std::chrono::milliseconds(0), std::move(task)); }
  void Stop();
  [[nodiscard]] bool IsStopped() const;
  // Whether the caller runs on this worker's thread.
  [[nodiscard]] bool IsCurrent() const { return std::this_thread::get_id() == m_thread.get_id(); }

 private:
  using Clock = std::chrono::steady_clock;
  void Run();

  mutable std::mutex m_mutex;
  std::condition_variable m_wake;
  std::map<std::pair<Clock::time_point, std::uint64_t>, std::function<void()>> m_tasks;
  std::uint64_t m_sequence = 0;
  bool m_stopped = false;
  std::thread m_thread;  // last: starts once everything above exists
};

}  // namespace plugin
