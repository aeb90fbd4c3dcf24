/*
 * Hands snapshots from callers to one thread through a single slot, m_pending, under m_mutex.
 * Submit overwrites the slot and wakes Run, which empties it and writes with the mutex released;
 * Flush sleeps until the slot is empty and no write is running.
 */
#include "engine/prefs/prefs_writer.h"

namespace engine {

PrefsWriter::PrefsWriter(WriteFunction write) : m_write(std::move(write)) {}

PrefsWriter::~PrefsWriter() {
  {
    const std::lock_guard lock(m_mutex);
    m_stop = true;
  }
  m_wake.notify_all();
  if (m_thread.joinable()) m_thread.join();
}

void PrefsWriter::Submit(std::filesystem::path directory, PrefValues values) {
  {
    const std::lock_guard lock(m_mutex);
    m_pending = Snapshot{std::move(directory), std::move(values)};
    if (!m_thread.joinable()) m_thread = std::thread([this] { Run(); });
  }
  m_wake.notify_one();
}

bool PrefsWriter::Flush() {
  std::unique_lock lock(m_mutex);
  m_idle.wait(lock, [this] { return !m_pending && !m_writing; });
  // Reports the latest write only: an earlier failure is forgotten once a later write succeeds.
  return m_lastOk;
}

std::size_t PrefsWriter::WriteCount() const {
  const std::lock_guard lock(m_mutex);
  return m_writes;
}

void PrefsWriter::Run() {
  std::unique_lock lock(m_mutex);
  for (;;) {
    m_wake.wait(lock, [this] { return m_pending || m_stop; });
    // Stopping still writes the snapshot that waits: it is the newest state of the values.
    if (!m_pending) return;
    Snapshot snapshot = std::move(*m_pending);
    m_pending.reset();
    // Set before unlocking: the slot is already empty, and without this flag Flush could return
    // during the write.
    m_writing = true;
    lock.unlock();
    const bool ok = m_write(snapshot.directory, snapshot.values);
    lock.lock();
    m_writing = false;
    m_lastOk = ok;
    ++m_writes;
    if (!m_pending) m_idle.notify_all();
  }
}

}  // namespace engine
