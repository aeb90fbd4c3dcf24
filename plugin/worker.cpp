#include "plugin/worker.h"

namespace plugin {

Worker::Worker() : m_thread([this] { Run(); }) {}

Worker::~Worker() {
  Stop();
  // Destroyed by one of its own tasks: the thread cannot wait for itself.
  if (m_thread.joinable() && IsCurrent()) m_thread.detach();
}

void Worker::Post(std::chrono::milliseconds delay, std::function<void()> task) {
  {
    const std::lock_guard lock(m_mutex);
    if (m_stopped) return;
    m_tasks.emplace(std::make_pair(Clock::now() + delay, m_sequence++), std::move(task));
  }
  m_wake.notify_one();
}

void Worker::Stop() {
  {
    const std::lock_guard lock(m_mutex);
    m_stopped = true;
    m_tasks.clear();
  }
  m_wake.notify_one();
  if (m_thread.joinable() && !IsCurrent()) m_thread.join();
}

bool Worker::IsStopped() const {
  const std::lock_guard lock(m_mutex);
  return m_stopped;
}

void Worker::Run() {
  std::unique_lock lock(m_mutex);
  while (!m_stopped) {
    if (m_tasks.empty()) {
      m_wake.wait(lock);
      continue;
    }
    const auto first = m_tasks.begin();
    // A copy: the task (and its key) may be dropped by Stop while this thread waits.
    const Clock::time_point due = first->first.first;
    if (due > Clock::now()) {
      m_wake.wait_until(lock, due);
      continue;
    }
    std::function<void()> task = std::move(first->second);
    m_tasks.erase(first);
    lock.unlock();
    task();
    lock.lock();
  }
}

}  // namespace plugin
