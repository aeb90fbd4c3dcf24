#pragma once
// Stored preferences: integers and strings by key, kept for the process in memory and persisted
// in one file in the user's data directory. A set value is visible at once; Save hands a snapshot
// to a background writer, which writes a temporary file, flushes it and renames it over the old
// one, so that a crash or power loss at any moment leaves either the old or the new contents.
// Nothing here waits on the disk except Flush.
//
// Keys are any UTF-8 strings. An int and a string under the same key replace each other.
//
// Two processes on one data folder (two windows of the game): the first to load takes an advisory
// lock on the folder (prefs.lock) and is the only one that writes; a later one reads the values
// as stored, keeps its own changes in memory for the run, saves nothing and says so in one log
// line. The lock goes with the process, so a killed one never leaves the folder locked.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/prefs/prefs_file.h"

namespace engine {

class Preferences {
 public:
  // The per-user data folder: the override when set, else
  // $XDG_DATA_HOME/com.rodozor.kindergarten, else ~/.local/share/com.rodozor.kindergarten. Changing
  // it reloads the stored values from the new folder.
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

  // True when another process holds the data folder, so that nothing is saved.
  [[nodiscard]] static bool IsReadOnly();
  // For tests: called on the caller's thread with every snapshot handed to the writer.
  static void SetSaveObserver(std::function<void(const PrefValues&)> observer);
};

}  // namespace engine
