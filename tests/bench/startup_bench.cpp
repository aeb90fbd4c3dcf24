// Start-up: from starting the program headless to its first drawn frame. Each iteration starts
// the process with --frames 1, so the figure also holds the exit; the program's own report of
// "first frame drawn N ms after start" (stderr) gives the part before the frame alone and is
// shown as the counter first_frame_ms.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the program once for `frames` frames; returns the milliseconds reported after `marker`
// ("first frame drawn " or "scene 1 first frame drawn "), or -1.
double RunOnce(const std::string& log, const char* frames = "1",
               const std::string& marker = "first frame drawn ") {
  std::vector<std::string> args = {KG_PROGRAM, "--headless", "--frames",
                                   frames,     "--data-dir", "/tmp/kg-startup-bench"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  if (posix_spawn(&pid, KG_PROGRAM, &actions, nullptr, argv.data(), environ) != 0) return -1;
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  std::FILE* f = std::fopen(log.c_str(), "r");
  if (f == nullptr) return -1;
  char line[512];
  double ms = -1;
  while (std::fgets(line, sizeof line, f) != nullptr) {
    const std::string text(line);
    const auto at = text.find(marker);
    // The program's own first-frame line is the one that names no scene.
    const bool asked = marker.starts_with("scene ") || text.find("scene ") == std::string::npos;
    if (at != std::string::npos && asked) ms = std::atof(text.c_str() + at + marker.size());
  }
  std::fclose(f);
  return ms;
}

void BM_StartupToFirstFrame(benchmark::State& state) {
  const std::string log = "/tmp/kg-startup-bench.log";
  double total = 0;
  int runs = 0;
  for (auto _ : state) {
    const double ms = RunOnce(log);
    if (ms < 0) {
      state.SkipWithError("the program did not run");
      return;
    }
    total += ms;
    ++runs;
  }
  state.counters["first_frame_ms"] = runs > 0 ? total / runs : 0;
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

// Offline (the default endpoints), from process start to the first frame of the game scene: the
// preloader, the SDK's start-up on its stored fallbacks, the screens built, the fade to black.
void BM_StartupToGameScene(benchmark::State& state) {
  const std::string log = "/tmp/kg-startup-bench-game.log";
  double total = 0;
  int runs = 0;
  for (auto _ : state) {
    const double ms = RunOnce(log, "240", "scene 1 first frame drawn ");
    if (ms < 0) {
      state.SkipWithError("the game scene was not reached");
      return;
    }
    total += ms;
    ++runs;
  }
  state.counters["game_scene_ms"] = runs > 0 ? total / runs : 0;
}
BENCHMARK(BM_StartupToGameScene)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
