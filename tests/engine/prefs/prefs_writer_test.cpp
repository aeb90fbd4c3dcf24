// The background writer: snapshots that arrive during a write collapse into the newest one, Flush
// waits for it, and the result of the last write is what Flush reports.
#include "engine/prefs/prefs_writer.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <vector>

namespace engine {
namespace {

// A write function that holds the first write until released and records what it was given.
struct GatedDisk {
  std::mutex mutex;
  std::condition_variable changed;
  bool inFirstWrite = false;
  bool released = false;
  std::vector<int> written;  // the "n" of every snapshot written
  bool fail = false;

  bool Write(const std::filesystem::path&, const PrefValues& values) {
    std::unique_lock lock(mutex);
    if (written.empty()) {
      inFirstWrite = true;
      changed.notify_all();
      changed.wait(lock, [this] { return released; });
    }
    written.push_back(std::get<int>(values.at("n")));
    return !fail;
  }
  void WaitForFirstWrite() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return inFirstWrite; });
  }
  void Release() {
    const std::lock_guard lock(mutex);
    released = true;
    changed.notify_all();
  }
};

TEST(PrefsWriterTest, SavesDuringAWriteCoalesceIntoTheNewest) {
  GatedDisk disk;
  PrefsWriter writer([&](const auto& dir, const auto& values) { return disk.Write(dir, values); });
  EXPECT_TRUE(writer.Flush()) << "nothing submitted yet";
  writer.Submit("d", {{"n", 0}});
  disk.WaitForFirstWrite();
  for (int n = 1; n <= 10; ++n) writer.Submit("d", {{"n", n}});
  disk.Release();
  EXPECT_TRUE(writer.Flush());
  EXPECT_EQ(disk.written, (std::vector<int>{0, 10}));
  EXPECT_EQ(writer.WriteCount(), 2u);
}

TEST(PrefsWriterTest, FlushReportsTheLastWriteAndTheDestructorWritesWhatWaits) {
  GatedDisk disk;
  disk.Release();
  {
    PrefsWriter writer([&](const auto& dir, const auto& v) { return disk.Write(dir, v); });
    disk.fail = true;
    writer.Submit("d", {{"n", 1}});
    EXPECT_FALSE(writer.Flush());
    disk.fail = false;
    writer.Submit("d", {{"n", 2}});
    EXPECT_TRUE(writer.Flush());
    writer.Submit("d", {{"n", 3}});
  }
  EXPECT_EQ(disk.written.back(), 3);
}

}  // namespace
}  // namespace engine
