#include "engine/prefs/prefs_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/prefs/safe_file.h"

namespace engine {
namespace {

using Path = std::filesystem::path;

// `what` names the file and what is wrong with it.
void KeepAside(const Path& directory, const std::string& what) {
  const Path file = directory / PrefsFile::kFileName;
  const Path aside = directory / PrefsFile::kCorruptName;
  if (std::rename(file.c_str(), aside.c_str()) == 0) {
    Log::Error("prefs", "%s; kept it as %s and started with no stored values", what.c_str(),
               aside.c_str());
  } else {
    Log::Error("prefs", "%s and cannot keep it aside (%s); the next save replaces it", what.c_str(),
               std::strerror(errno));
  }
}

// A JSON integer that fits an int; wider numbers and fractions are not values this file holds.
std::optional<int> AsInt(const nlohmann::json& value) {
  constexpr auto kMin = std::numeric_limits<int>::min();
  constexpr auto kMax = std::numeric_limits<int>::max();
  if (value.is_number_unsigned()) {
    const auto n = value.get<std::uint64_t>();
    if (n <= static_cast<std::uint64_t>(kMax)) return static_cast<int>(n);
  } else if (value.is_number_integer()) {
    const auto n = value.get<std::int64_t>();
    if (n >= kMin && n <= kMax) return static_cast<int>(n);
  }
  return std::nullopt;
}

}  // namespace

SafeFile::Folder PrefsFile::MakeFolder(const Path& directory, std::string* why) {
  return SafeFile::SecureFolder(directory, "prefs", why);
}

std::string PrefsFile::Serialize(const PrefValues& values) {
  nlohmann::json root = nlohmann::json::object();
  for (const auto& [key, value] : values) {
    if (const int* number = std::get_if<int>(&value)) {
      root[key] = *number;
    } else {
      root[key] = std::get<std::string>(value);
    }
  }
  // Keys and texts that are not valid UTF-8 are stored with U+FFFD in place of the bad bytes.
  return root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::optional<PrefValues> PrefsFile::Parse(std::string_view text) {
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) return std::nullopt;
  PrefValues values;
  for (const auto& [key, value] : root.items()) {
    if (value.is_string()) {
      values.emplace(key, value.get<std::string>());
    } else if (const auto number = AsInt(value)) {
      values.emplace(key, *number);
    } else {
      Log::Warning("prefs", "skipped stored value '%s' of kind %s", key.c_str(), value.type_name());
    }
  }
  return values;
}

PrefValues PrefsFile::Read(const Path& directory, bool* denied) {
  if (denied != nullptr) *denied = false;
  const SafeFile::ReadResult read = SafeFile::Read(directory / kFileName, kMaxBytes);
  if (!read.bytes) {
    if (read.error == SafeFile::ReadError::Missing) return {};
    // A file we may not open is the player's settings all the same: it stays where it is.
    if (read.error == SafeFile::ReadError::Denied) {
      if (denied != nullptr) *denied = true;
      return {};
    }
    KeepAside(directory, read.why);
    return {};
  }
  auto values = Parse(*read.bytes);
  if (!values) {
    KeepAside(directory, (directory / kFileName).string() + ": unreadable contents");
    return {};
  }
  return std::move(*values);
}

bool PrefsFile::Write(const Path& directory, const PrefValues& values) {
  if (directory.empty()) {
    Log::Error("prefs", "no data folder to save the preferences in");
    return false;
  }
  if (MakeFolder(directory) != SafeFile::Folder::Ready) return false;
  return SafeFile::Write(directory / kFileName, Serialize(values), "prefs");
}

}  // namespace engine
