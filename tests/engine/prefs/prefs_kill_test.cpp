// Preferences surviving a process killed in the middle of saving. A child process (this test
// program started again, see CrashChild) saves large, ever-changing values as fast as it can;
// the parent kills it with SIGKILL at a different moment each round and then checks that the file
// on disk parses and is exactly one complete snapshot. The next child starts from that file.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/preferences.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

extern char** environ;

namespace engine {
namespace {

constexpr const char* kChildDirVar = "KG_PREFS_CRASH_CHILD_DIR";
constexpr const char* kChildPipeVar = "KG_PREFS_CRASH_CHILD_FD";

// Snapshot n: every value is a function of n, and their number varies, so a file mixing two
// snapshots, or a cut-off one, never matches.
nlohmann::json Expected(int n) {
  nlohmann::json values = nlohmann::json::object();
  values["n"] = n;
  const std::size_t size = 200'000 + static_cast<std::size_t>(n) * 7919 % 900'000;
  std::string big(size, static_cast<char>('a' + n % 26));
  big += "#" + std::to_string(n);
  values["big"] = big;
  for (int i = 0; i < n % 5 + 1; ++i) values["k" + std::to_string(i)] = n * (i + 1);
  if (n % 2 == 0) values["even"] = "round " + std::to_string(n);
  return values;
}

void Apply(int n) {
  Preferences::DeleteAll();
  const nlohmann::json values = Expected(n);
  for (const auto& [key, value] : values.items()) {
    value.is_string() ? Preferences::SetString(key, value.get<std::string>())
                      : Preferences::SetInt(key, value.get<int>());
  }
}

// Runs before main when this program is started as the child: never returns.
[[noreturn]] void CrashChild(const char* dir, int readyFd) {
  Preferences::SetDataDirectory(dir);
  int n = Preferences::GetInt("n", 0);
  const char ready = 'r';
  (void)!::write(readyFd, &ready, 1);
  ::close(readyFd);
  for (;;) {
    Apply(++n);
    Preferences::Save();
    if (n % 5 == 0) (void)Preferences::Flush();
  }
}

[[maybe_unused]] const bool kStartedAsChild = [] {
  const char* dir = std::getenv(kChildDirVar);
  const char* fd = std::getenv(kChildPipeVar);
  if (dir != nullptr && fd != nullptr) CrashChild(dir, std::atoi(fd));
  return false;
}();

pid_t StartChild(const std::filesystem::path& dir, int writeFd, int readFd) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  env.push_back(std::string(kChildDirVar) + "=" + dir.string());
  env.push_back(std::string(kChildPipeVar) + "=" + std::to_string(writeFd));
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string self = "/proc/self/exe";
  char* argv[] = {self.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, readFd);
  pid_t pid = -1;
  const int error = ::posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? pid : -1;
}

TEST(PreferencesKillTest, AKillAtAnyMomentLeavesOneCompleteSnapshot) {
  kg_test::TempDir temp;
  const std::filesystem::path dir = temp.Path() / "kindergarten";
  const std::filesystem::path file = dir / "prefs.json";
  int lastN = 0;
  int roundsWithTemp = 0;
  constexpr int kRounds = 40;
  for (int round = 0; round < kRounds; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = StartChild(dir, fds[1], fds[0]);
    ::close(fds[1]);
    ASSERT_GT(child, 0);
    char ready = 0;
    const bool started = ::read(fds[0], &ready, 1) == 1;
    ::close(fds[0]);
    // From at once to a few dozen writes in: early rounds land in the first write or two.
    std::this_thread::sleep_for(std::chrono::microseconds(round * 997 % 30'000));
    if (round == kRounds - 1) {
      // A slow machine may not finish a single write in the short rounds; the last one waits
      // for a completed file (up to 20 s) so that a complete snapshot is always checked.
      for (int i = 0; i < 2000 && !std::filesystem::exists(file); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(started) << "the child ended before it was ready, status " << status;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    if (std::filesystem::exists(dir / "prefs.json.tmp")) ++roundsWithTemp;
    ASSERT_FALSE(std::filesystem::exists(dir / "prefs.json.corrupt")) << "round " << round;
    if (!std::filesystem::exists(file)) {
      ASSERT_EQ(lastN, 0) << "a file once written never disappears";
      continue;
    }
    const auto stored = nlohmann::json::parse(kg_test::ReadFile(file), nullptr, false);
    ASSERT_TRUE(stored.is_object()) << "round " << round << ": the file does not parse";
    ASSERT_TRUE(stored.contains("n") && stored["n"].is_number_integer()) << "round " << round;
    const int n = stored["n"].get<int>();
    ASSERT_TRUE(stored == Expected(n)) << "round " << round << ": snapshot " << n << " is mixed";
    ASSERT_GE(n, lastN) << "round " << round;
    lastN = n;
  }
  EXPECT_GT(lastN, 0) << "no save ever completed";
  // Informational: how often the kill caught a write between its start and its rename.
  RecordProperty("roundsKilledMidWrite", roundsWithTemp);
}

}  // namespace
}  // namespace engine
