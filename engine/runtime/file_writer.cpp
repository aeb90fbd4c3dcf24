/*
 * Write queues jobs under the mutex, one background thread saves them in turn, and Flush waits
 * until none is left.
 */
#include "engine/runtime/file_writer.h"

#include "engine/prefs/safe_file.h"

namespace engine {

// m_thread is declared last, so the state Run uses exists before the thread starts.
FileWriter::FileWriter() : m_thread([this] { Run(); }) {}

FileWriter::~FileWriter() {
  {
    const std::lock_guard lock(m_mutex);
    m_stop = true;
  }
  m_wake.notify_all();
  m_thread.join();
}

void FileWriter::Write(std::filesystem::path file, std::string bytes) {
  {
    const std::lock_guard lock(m_mutex);
    m_jobs.push_back({std::move(file), std::move(bytes)});
  }
  m_wake.notify_one();
}

bool FileWriter::Flush() {
  std::unique_lock lock(m_mutex);
  // A job being written has already left the queue, so an empty queue alone is not enough.
  m_idle.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
  const bool ok = !m_failed;
  m_failed = false;
  return ok;
}

void FileWriter::Run() {
  std::unique_lock lock(m_mutex);
  for (;;) {
    m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
    if (m_jobs.empty()) return;  // stopping, and nothing left
    Job job = std::move(m_jobs.front());
    m_jobs.pop_front();
    m_busy = true;
    // Unlocked for the disk write, so Write can queue more meanwhile.
    lock.unlock();
    const bool ok = SafeFile::Write(job.file, job.bytes, "runtime");
    lock.lock();
    m_busy = false;
    m_failed = m_failed || !ok;
    if (m_jobs.empty()) m_idle.notify_all();
  }
}

}  // namespace engine
