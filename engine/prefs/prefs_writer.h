#pragma once
// The background writer of the stored preferences: the one thread of the engine that touches the
// disk for them. Submit hands over a snapshot and returns at once; snapshots that arrive while one
// is being written replace each other, so only the newest waiting one is written next (each
// snapshot is complete, so nothing is lost by skipping older ones). Flush waits until the newest
// snapshot submitted so far is on disk.

#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/prefs/prefs_file.h"

namespace engine {

class PrefsWriter {
 public:
  using WriteFunction = std::function<bool(const std::filesystem::path&, const PrefValues&)>;

  // `write` does the disk work (PrefsFile::Write; tests pass their own).
  explicit PrefsWriter(WriteFunction write = &PrefsFile::Write);
  PrefsWriter(const PrefsWriter&) = delete;
  PrefsWriter& operator=(const PrefsWriter&) = delete;
  // Writes what is still waiting, then ends the thread.
  ~PrefsWriter();

  void Submit(std::filesystem::path directory, PrefValues values);
  // True when the last write succeeded (or nothing was ever submitted).
  [[nodiscard]] bool Flush();
  // Writes done so far, for tests.
  [[nodiscard]] std::size_t WriteCount() const;

 private:
  struct Snapshot {
    std::filesystem::path directory;
    PrefValues values;
  };
  void Run();

  WriteFunction m_write;
  mutable std::mutex m_mutex;
  std::condition_variable m_wake;  // to the thread: a snapshot waits, or stop
  std::condition_variable m_idle;  // to Flush: nothing waits and nothing is being written
  std::optional<Snapshot> m_pending;
  bool m_writing = false;
  bool m_stop = false;
  bool m_lastOk = true;
  std::size_t m_writes = 0;
  std::thread m_thread;  // started with the first snapshot
};

}  // namespace engine
