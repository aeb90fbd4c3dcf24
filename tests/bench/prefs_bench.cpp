// What saving the stored preferences costs the frame: setting a value and queueing a snapshot of
// a store the size the game and its service layer keep (a few dozen keys, three scenario texts).
// The disk work happens on the writer thread and is not part of this number.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/prefs/preferences.h"

namespace {

void BM_SetAndSave(benchmark::State& state) {
  std::string dir = (std::filesystem::temp_directory_path() / "kg-prefs-bench-XXXXXX").string();
  if (::mkdtemp(dir.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  engine::Preferences::SetDataDirectory(dir);
  for (int i = 0; i < 30; ++i) engine::Preferences::SetInt("mk_key" + std::to_string(i), i);
  for (const char* type : {"Banner", "Interstitial", "Reward"}) {
    engine::Preferences::SetString(std::string("mk_scenarioRules_") + type,
                                   R"({"A":0,"R":[{"U":0,"A":3,"L":-1,"V":0,"S":38,"P":2}]})");
  }
  int n = 0;
  for (auto _ : state) {
    engine::Preferences::SetInt("mk_rewardCountShowing24", ++n);
    engine::Preferences::Save();
  }
  (void)engine::Preferences::Flush();
  engine::Preferences::SetDataDirectory(std::filesystem::path(dir) / "after");
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SetAndSave);

}  // namespace

BENCHMARK_MAIN();
