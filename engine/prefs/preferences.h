#pragma once
// Stored preferences: integers and strings by key, kept for the process in memory and persisted
// in one file in the user's data directory. A set value is visible at once; Save hands a snapshot
// to a background writer, which writes a temporary file, flushes it and renames it over the old
// one, so that a crash or power loss at any moment leaves either the old or the new contents.
// Nothing here waits on the disk except Flush.
//
// Keys are any UTF-8 strings. An int and a string under the same key replace each other.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Preferences {
 public:
  // The per-user data folder: the override when set, else $XDG_DATA_HOME/kindergarten, else
  // ~/.local/share/kindergarten. Changing it reloads the stored values from the new folder.
  static void SetDataDirectory(const std::filesystem::path& directory);
  [[nodiscard]] static std::filesystem::path DataDirectory();

  [[nodiscard]] static bool HasKey(std::string_view key);
  [[nodiscard]] static int GetInt(std::string_view key, int fallback = 0);
  [[nodiscard]] static std::string GetString(std::string_view key, std::string_view fallback = {});
  static void SetInt(std::string_view key, int value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Queues the current values for writing; returns at once.
  static void Save();
  // Waits until everything queued is on disk (at exit and in tests). False if a write failed.
  static bool Flush();
};

}  // namespace engine
