// The SDK's local store over any stored values (a file damaged or written by another version):
// creation and every read, no crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/prefs/preferences.h"
#include "engine/prefs/prefs_file.h"
#include "sdk/net/db_local.h"
#include "tests/fuzz/fuzz_quiet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kg_fuzz::Quiet();
  // Runs once per process; the process id in the name keeps fuzzers running side by side out of
  // each other's directory.
  static const bool ready = [] {
    engine::Preferences::SetDataDirectory(std::filesystem::temp_directory_path() /
                                          ("kg_fuzz_store_" + std::to_string(::getpid())));
    return true;
  }();
  (void)ready;
  const auto values =
      engine::PrefsFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!values) return 0;
  // Preferences outlive one call, so keys left by the previous input would otherwise mix into this
  // one.
  engine::Preferences::DeleteAll();
  for (const auto& [key, value] : *values) {
    // std::get below throws for anything but a string, so an int has to be sorted out first.
    if (const int* number = std::get_if<int>(&value)) {
      engine::Preferences::SetInt(key, *number);
    } else {
      engine::Preferences::SetString(key, std::get<std::string>(value));
    }
  }
  // The values must be stored before this pair: dropping the last input's instance lets Create run
  // over the current preferences, and the reads below need the instance it makes.
  Vemu::dbLocal::Destroy();
  Vemu::dbLocal::Create();
  const Vemu::IdbLocal& store = *Vemu::dbLocal::_this();
  (void)store._firstStart();
  (void)store._clientID();
  (void)store._sessionPeriod();
  (void)store._videoVolume();
  (void)store._domenUrlClick();
  (void)store._domenUrlImage();
  (void)store._domenUrlVideo();
  for (const auto type :
       {Vemu::EAdUnitType::_BANNER, Vemu::EAdUnitType::_REWARD, Vemu::EAdUnitType::_GAME_TOP}) {
    (void)store.GetScenarioRules(type);
  }
  (void)store._isRewardAvailable();
  (void)store._isRewardTimeOk();
  return 0;
}
