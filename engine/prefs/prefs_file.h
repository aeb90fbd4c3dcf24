#pragma once
// The stored preferences on disk: one JSON object in <data directory>/prefs.json, each key's value
// a JSON integer or string. Writes replace the file atomically (a flushed temporary renamed over
// it, then the folder flushed), so after a crash or power loss it holds either the old or the new
// contents. Each write has a temporary of its own (prefs.json.tmp.<process>.<n>.<random>, created
// exclusively, never through a symbolic link), so two writers never share a half-written file
// (SafeFile). A file that cannot be read or parsed, or is larger than any store this program
// writes, is moved aside to prefs.json.corrupt, where it stays for whoever wants to look at it,
// and counts as empty. A file the player may not open stays where it is.
//
// These functions wait on the disk: Preferences calls Write on its writer thread, Read only when
// the values are first needed.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/prefs/safe_file.h"

namespace engine {

using PrefValue = std::variant<int, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

class PrefsFile {
 public:
  static constexpr std::string_view kFileName = "prefs.json";
  static constexpr std::string_view kTempName = "prefs.json.tmp";
  static constexpr std::string_view kCorruptName = "prefs.json.corrupt";
  // Held with an advisory lock by the one process that writes the folder (see Preferences).
  static constexpr std::string_view kLockName = "prefs.lock";

  // Past this a file is no store of ours (the values a player's runs store are kilobytes).
  static constexpr std::size_t kMaxBytes = 16u * 1024u * 1024u;

  // The stored values; empty when there is no file yet, and empty (logged, file moved aside) when
  // it cannot be read or is not a JSON object. Values of other kinds are skipped (logged). A file
  // that exists but may not be opened (permissions) is left in place and sets `*denied`.
  [[nodiscard]] static PrefValues Read(const std::filesystem::path& directory,
                                       bool* denied = nullptr);
  // Secures the folder (MakeFolder) first. False, with one log line, when anything fails; the
  // old file is then untouched.
  [[nodiscard]] static bool Write(const std::filesystem::path& directory, const PrefValues& values);

  // Creates the folder and its missing parents, each 0700, tightens an existing one to 0700 and
  // refuses one that belongs to another user. One log line unless Ready.
  [[nodiscard]] static SafeFile::Folder MakeFolder(const std::filesystem::path& directory,
                                                   std::string* why = nullptr);

  [[nodiscard]] static std::string Serialize(const PrefValues& values);
  // nullopt when the text is not a JSON object.
  [[nodiscard]] static std::optional<PrefValues> Parse(std::string_view text);
};

}  // namespace engine
