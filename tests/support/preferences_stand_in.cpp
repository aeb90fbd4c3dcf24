// A stand-in for the stored-preferences module while its own implementation is not in this tree:
// the values live in memory and Save writes them, synchronously, as one JSON file in the data
// directory. The SDK and plug-in libraries link it only when engine/prefs has no sources (see
// tests/support/preferences_stand_in.cmake); once the module lands it is no longer built.
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"

namespace engine {
namespace {

using Value = std::variant<int, std::string>;

// Keeps integers and strings in one map for the whole process and stores them as JSON. The public
// methods that touch the map take the mutex, and the helpers ending in Locked expect it to be held
// already, since it is not recursive. Getters and setters load the file on first use; changes stay
// in memory until Save writes the whole map. Choosing a directory loads again from there and drops
// what was not saved.
struct State {
  std::mutex mutex;
  std::optional<std::filesystem::path> directory;
  // The transparent std::less<> lets find take a string_view without building a string first.
  std::map<std::string, Value, std::less<>> values;
  bool loaded = false;
};

State& Prefs() {
  static State* state = new State();  // never destroyed: threads may save during exit
  return *state;
}

std::filesystem::path DefaultDirectory() {
  // An empty XDG_DATA_HOME counts as unset. With HOME=/home/u the result is then
  // /home/u/.local/share/kindergarten, and without HOME the path starts at the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    return std::filesystem::path(xdg) / "kindergarten";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : ".") / ".local/share/kindergarten";
}

std::filesystem::path DirectoryLocked(State& s) {
  return s.directory ? *s.directory : DefaultDirectory();
}

void LoadLocked(State& s) {
  if (s.loaded) return;
  // Set before reading, so that a missing or unreadable file leaves an empty map and is not tried
  // again at each access.
  s.loaded = true;
  s.values.clear();
  std::ifstream in(DirectoryLocked(s) / "preferences.json");
  if (!in) return;
  try {
    const nlohmann::json doc = nlohmann::json::parse(in);
    for (const auto& [key, value] : doc.items()) {
      // Values of other types, such as true or 1.5, are left out of the map.
      if (value.is_number_integer()) s.values[key] = value.get<int>();
      if (value.is_string()) s.values[key] = value.get<std::string>();
    }
  } catch (const nlohmann::json::exception& e) {
    Log::Error("prefs", "stored preferences unreadable: %s", e.what());
  }
}

}  // namespace

void Preferences::SetDataDirectory(const std::filesystem::path& directory) {
  State& s = Prefs();
  const std::lock_guard lock(s.mutex);
  s.directory = directory;
  s.loaded = false;
  LoadLocked(s);
}

std::filesystem::path Preferences::DataDirectory() {
  State& s = Prefs();
  const std::lock_guard lock(s.mutex);
  return DirectoryLocked(s);
}

bool Preferences::HasKey(std::string_view key) {
  State& s = Prefs();
  const std::lock_guard lock(s.mutex);
  LoadLocked(s);
  return s.values.find(key) != s.values.end();
}

int Preferences::GetInt(std::string_view key, int fallback) {
  State& s = Prefs();
  const std::lock_guard lock(s.mutex);
  LoadLocked(s);
  const auto it = s.values.find(key);
  if (it == s.values.end()) return fallback;
  // A key that holds a string gives the fallback, just as a number does in GetString.
  const int* v = std::get_if<int>(&it->second);
  return v != nullptr ? *v : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  State& s = Prefs();
  const std::lock_guard lock(s.mutex);
  LoadLocked(s);
  const auto it = s.values.find(key);
  if (it == s.values.end()) return std::string(fallback);
  const std::string* v = std::get_if<std::string>(&it->second);
  return v != nullptr ? *v : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
  State& s = Prefs();
  const std::lock_guard lock(s.mutex);
  LoadLocked(s);
  // Replaces the old value whatever its type, so a key can change from a string to an integer.
  s.values.insert_or_assign(std::string(key), value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  State& s = Prefs();
  const std::lock_guard lock(s.mutex);
  LoadLocked(s);
  s.values.insert_or_assign(std::string(key), std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
  State& s = Prefs();
  const std::lock_guard lock(s.mutex);
  LoadLocked(s);
  if (const auto it = s.values.find(key); it != s.values.end()) s.values.erase(it);
}

void Preferences::DeleteAll() {
  State& s = Prefs();
  const std::lock_guard lock(s.mutex);
  // Counting as loaded keeps the next access from reading the old file back in. The file itself
  // stays as it is until Save.
  s.loaded = true;
  s.values.clear();
}

void Preferences::Save() {
  State& s = Prefs();
  const std::lock_guard lock(s.mutex);
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, value] : s.values) {
    std::visit([&doc, &key](const auto& v) { doc[key] = v; }, value);
  }
  const std::filesystem::path dir = DirectoryLocked(s);
  // A failure here is not logged by itself; it shows when the file below cannot be opened.
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // Written beside the real file and renamed over it, so that a reader does not meet a
  // half-written one. The inner block closes the stream before the rename.
  const std::filesystem::path tmp = dir / "preferences.json.tmp";
  {
    std::ofstream out(tmp, std::ios::trunc);
    out << doc.dump();
    if (!out) {
      Log::Error("prefs", "cannot write %s", tmp.c_str());
      return;
    }
  }
  std::filesystem::rename(tmp, dir / "preferences.json", ec);
  if (ec) Log::Error("prefs", "cannot replace the stored preferences: %s", ec.message().c_str());
}

// Save writes before it returns, so there is nothing left to wait for.
bool Preferences::Flush() {
  return true;
}

}  // namespace engine
