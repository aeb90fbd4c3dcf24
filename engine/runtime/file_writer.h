#pragma once
// Writes whole files on a background thread so that the frame never waits on the disk (a
// screenshot every few frames, for example). Files are written in the order queued; Flush waits
// for all of them and reports whether every one was written. Each file is replaced whole through
// SafeFile (a private temporary renamed over it), so a reader never sees half a file.

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class FileWriter {
 public:
  FileWriter();
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;
  // Writes what is still queued, then stops the thread.
  ~FileWriter();

  void Write(std::filesystem::path file, std::string bytes);
  // False when any write since the last Flush failed (each failure is logged).
  bool Flush();

 private:
  void Run();

  struct Job {
    std::filesystem::path file;
    std::string bytes;
  };
  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::condition_variable m_idle;
  std::deque<Job> m_jobs;
  bool m_busy = false;
  bool m_stop = false;
  bool m_failed = false;
  std::thread m_thread;
};

}  // namespace engine
