/*
 * Keeps the shared and per-network settings in one process-wide record behind one mutex. Getters
 * return copies made under the lock, so a caller's snapshot stays whole while another thread sets
 * new values.
 */
#include "plugin/plugin_settings.h"

#include <map>
#include <mutex>

namespace plugin {
namespace {

struct State {
  std::mutex mutex;
  ClientSettings client;
  TestAdSettings ads;
  // The transparent comparison lets find take a string_view without building a string.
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
  // The choice is between whole structs, not field by field: a network with its own entry no
  // longer follows changes to the shared settings until Reset clears the map.
  return it != s.perNetwork.end() ? it->second : s.ads;
}

void PluginSettings::SetAds(const TestAdSettings& settings, std::string_view network) {
  State& s = Settings();
  const std::lock_guard lock(s.mutex);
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

}  // namespace plugin
