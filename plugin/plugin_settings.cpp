/*
 * Keeps one process-wide set of plug-in answers behind a single mutex. Readers get whole copies
 * made under the lock, so a copy stays consistent while another thread writes, and a change shows
 * only in later reads. Ad settings have two layers: a network's own entry replaces the shared
 * settings entirely, not field by field.
 */
#include "plugin/plugin_settings.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>

#include "engine/runtime/config.h"

namespace plugin {
namespace {

struct State {
  std::mutex mutex;
  ClientSettings client;
  TestAdSettings ads;
  // The transparent comparator lets find take a string_view without building a string.
  std::map<std::string, TestAdSettings, std::less<>> perNetwork;
};

State& Settings() {
  static State* state = new State();  // never destroyed: plug-in threads read it until exit
  return *state;
}

}  // namespace

ClientSettings PluginSettings::Client() {
  State& s = Settings();
  const std::lock_guard lock(s.mutex);
  return s.client;
}

void PluginSettings::SetClient(const ClientSettings& settings) {
  State& s = Settings();
  const std::lock_guard lock(s.mutex);
  s.client = settings;
}

TestAdSettings PluginSettings::Ads(std::string_view network) {
  State& s = Settings();
  const std::lock_guard lock(s.mutex);
  const auto it = s.perNetwork.find(network);
  return it != s.perNetwork.end() ? it->second : s.ads;
}

void PluginSettings::SetAds(const TestAdSettings& settings, std::string_view network) {
  State& s = Settings();
  const std::lock_guard lock(s.mutex);
  // Networks with an entry of their own do not see a change to the shared settings until Reset
  // clears the map.
  if (network.empty()) {
    s.ads = settings;
  } else {
    s.perNetwork.insert_or_assign(std::string(network), settings);
  }
}

void PluginSettings::Reset() {
  State& s = Settings();
  const std::lock_guard lock(s.mutex);
  s.client = {};
  s.ads = {};
  s.perNetwork.clear();
}

namespace {

// A number of the config file as an int, kept to a sane range (a huge value is no cast fault).
std::optional<int> ConfigInt(std::string_view _key) {
  const std::optional<double> v = engine::Config::GetNumber(_key);
  if (!v) return std::nullopt;
  // Clamped before the cast, as 5e9 would not fit a 32-bit int; it becomes 1000000000. The cast
  // drops fractions: 2.9 gives 2.
  return static_cast<int>(std::clamp(*v, -1.0e9, 1.0e9));
}

}  // namespace

void PluginSettings::ApplyConfig() {
  using engine::Config;
  // The empty name is never stored as a key, so this lookup falls through to the shared settings.
  // Keys absent from the config keep their present value.
  TestAdSettings ads = Ads({});
  if (const auto v = Config::GetNumber("testAdFillRate")) ads.fillRate = static_cast<float>(*v);
  if (const auto v = ConfigInt("testAdFailureCode")) ads.failureCode = *v;
  if (const auto v = ConfigInt("testAdLoadDelayMs")) ads.loadDelayMs = *v;
  if (const auto v = ConfigInt("testAdShowMs")) ads.showMs = *v;
  if (const auto v = Config::GetBool("testAdNeverAnswerLoad")) ads.neverAnswerLoad = *v;
  if (const auto v = Config::GetBool("testAdNeverCloseFullScreen")) ads.neverCloseFullScreen = *v;
  SetAds(ads);
}

}  // namespace plugin
