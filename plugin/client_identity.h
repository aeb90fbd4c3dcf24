#pragma once
// The desktop client identity: a random id made once per data directory and kept in a file of
// its own there ("vemuplugin_client_id"), so that it survives restarts like an advertising id
// and differs between installs. The file is created exclusively (SafeFile::Create): of two
// fresh instances one writes it and both return its id.
//
// Blocks on the disk: call it on a plug-in thread, never on the main thread.

#include <filesystem>
#include <string>
#include <string_view>

namespace plugin {

class ClientIdentity {
 public:
  static constexpr std::string_view kFileName = "vemuplugin_client_id";

  // The stored id, or a new one that is stored first. If it cannot be stored the new id is still
  // returned (one log line), and the next run makes another.
  [[nodiscard]] static std::string LoadOrCreate(const std::filesystem::path& dataDirectory);
  // A random id in the form of a version-4 UUID, lower case.
  [[nodiscard]] static std::string Generate();
  [[nodiscard]] static bool IsWellFormed(std::string_view id);
};

}  // namespace plugin
